#include "Band.h"

#include <thread>

namespace analysis {

Band::Band(std::vector<touchstone::Point> points)
    : m_own(std::move(points))
    , m_points(&m_own)
    , m_rows(m_own.size())
{
}

Band::Band(const std::vector<touchstone::Point> *held)
    : m_points(held)
    , m_rows(held->size())
{
}

bool Band::computeNext()
{
    if (cancelled())
        return false;
    const std::size_t i = m_next.fetch_add(1, std::memory_order_relaxed);
    if (i >= m_points->size())
        return false;
    m_rows[i] = bandRow(*m_points, i);
    m_done.fetch_add(1, std::memory_order_release);
    return true;
}

void Band::computeAll(unsigned threads)
{
    const unsigned count = threads == 0 ? bandThreads() : threads;
    std::vector<std::thread> pool;
    pool.reserve(count - 1);
    for (unsigned t = 1; t < count; ++t)
        pool.emplace_back([this] {
            while (computeNext()) {
            }
        });
    while (computeNext()) {
    }
    for (std::thread &thread : pool)
        thread.join();
}

unsigned bandThreads()
{
    const unsigned cores = std::thread::hardware_concurrency();
    return cores == 0 ? 1 : cores;
}

} // namespace analysis
