/*
 * Hands out row numbers from one shared atomic counter, so a thread that finishes early simply
 * takes the next row.
 */
#include "export/ParallelRows.h"

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

void ParallelRows::Run(int rows, const std::function<void(int row)>& work)
{
    std::atomic<int> next{0};
    const auto drain = [&] {
        for (int row = next++; row < rows; row = next++)
            work(row);
    };
    // The calling thread drains too, hence the - 1: 3 rows on 8 hardware threads start 2 helpers.
    // hardware_concurrency may report 0, and 0 rows give -1 helpers, which must not reach reserve
    // as a huge unsigned number.
    const int helpers = std::min(rows, int(std::max(1u, std::thread::hardware_concurrency()))) - 1;
    std::vector<std::thread> threads;
    threads.reserve(std::size_t(std::max(helpers, 0)));
    for (int i = 0; i < helpers; ++i)
        threads.emplace_back(drain);
    drain();
    for (std::thread& t : threads)
        t.join();
}
