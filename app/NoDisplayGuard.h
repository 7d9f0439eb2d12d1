#pragma once

#include <string>

// Stands guard while QApplication opens its platform and the first window, the steps in which Qt
// aborts the program (status 134) when no platform starts. Meanwhile Qt's messages are held back:
// on Qt's fatal message the program prints `line` alone on stderr and ends with status 1;
// release(), once the window stands, hands the held messages on as Qt would have printed them and
// puts Qt's handler back. One guard at a time.
class NoDisplayGuard {
public:
    explicit NoDisplayGuard(std::string line);
    ~NoDisplayGuard() { release(); }
    NoDisplayGuard(const NoDisplayGuard &) = delete;
    NoDisplayGuard &operator=(const NoDisplayGuard &) = delete;

    void release();

private:
    bool m_released = false;
};
