#pragma once

#include <QObject>

#include <memory>
#include <vector>

// The test classes of the Form1Test program, one concern to a file: each file registers its class
// with FORM1_TEST, and the program's main runs them in turn, in one application.
namespace windowtests {

using Factory = std::unique_ptr<QObject> (*)();

inline std::vector<Factory> &all()
{
    static std::vector<Factory> factories;
    return factories;
}

template <typename Test> bool add()
{
    all().push_back([]() -> std::unique_ptr<QObject> { return std::make_unique<Test>(); });
    return true;
}

} // namespace windowtests

#define FORM1_TEST(Test) static const bool registered##Test = windowtests::add<Test>()
