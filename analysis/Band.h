#pragma once

#include "BandRow.h"
#include "Touchstone.h"

#include <atomic>
#include <cstddef>
#include <vector>

// The whole band of pasted Touchstone data: one BandRow per point, in the points' order. Rows are
// taken one at a time from a shared counter and written at their own index, so the rows never
// depend on how many threads ran or in which order they finished. Computed either on a fixed
// pool of threads (computeAll, the desktop's, from a thread of its own) or row by row
// (computeNext, a Web Worker's, which has no threads). done() and cancel() may be called from any
// thread while it runs.
namespace analysis {

class Band {
public:
    explicit Band(std::vector<touchstone::Point> points);
    // A band over points held elsewhere, which must outlive it (the chooser's, while the band's
    // box is open over them): the points are not copied.
    explicit Band(const std::vector<touchstone::Point> *held);
    Band(const Band &) = delete;
    Band &operator=(const Band &) = delete;

    const std::vector<touchstone::Point> &points() const { return *m_points; }
    std::size_t size() const { return m_points->size(); }

    // Computes the next row no one has taken, on the calling thread. False, computing nothing,
    // once every row has been taken or the band is cancelled.
    bool computeNext();

    // Computes every row on threads threads, the caller's among them (0: one per core, as
    // std::thread::hardware_concurrency says, at least one). Returns when every row is done or,
    // after cancel(), when the rows under way are.
    void computeAll(unsigned threads = 0);

    // Rows finished so far, 0..size().
    std::size_t done() const { return m_done.load(std::memory_order_acquire); }
    // Stops the band: no row is begun after it. The rows are then incomplete and not to be shown.
    void cancel() { m_cancelled.store(true, std::memory_order_relaxed); }
    bool cancelled() const { return m_cancelled.load(std::memory_order_relaxed); }
    bool complete() const { return done() == size(); }

    // The rows, in the points' order; to be read only once complete() is true.
    const std::vector<BandRow> &rows() const { return m_rows; }

private:
    std::vector<touchstone::Point> m_own;           // empty when the points are held elsewhere
    const std::vector<touchstone::Point> *m_points; // m_own, or the points held elsewhere
    std::vector<BandRow> m_rows;
    std::atomic<std::size_t> m_next{0};
    std::atomic<std::size_t> m_done{0};
    std::atomic<bool> m_cancelled{false};
};

// The number of threads computeAll(0) uses.
unsigned bandThreads();

} // namespace analysis
