/*
 * Cuts the indices into runs of four and offers them to the pool; if it declines, the calling
 * thread and new helpers take runs from a shared counter until none are left. The call returns
 * only when the work has ended.
 */
#include "ForEachOnPool.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <limits>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

#include "VornCore/BlockEvaluator.h"
#include "VornUtil/UsableProcessors.h"

void ForEachOnPool(BlockEvaluator* pool, int threads, std::size_t count,
                   const std::function<void(std::size_t)>& work)
{
    constexpr std::size_t Run = 4;
    // Rounds up: 10 items make 3 runs, the last with 2.
    const std::size_t runs = (count + Run - 1) / Run;
    if (pool != nullptr && runs <= static_cast<std::size_t>(std::numeric_limits<int>::max()) &&
        pool->TryForEach(static_cast<int>(runs), [&](int r) {
            const std::size_t first = static_cast<std::size_t>(r) * Run;
            for (std::size_t n = first; n < std::min(first + Run, count); ++n)
                work(n);
        }))
        return;
    const std::size_t most =
        threads > 0 ? static_cast<std::size_t>(threads) : static_cast<std::size_t>(UsableProcessors());
    const std::size_t workers = std::min(most, runs);
    std::atomic<std::size_t> next{0};
    std::mutex failing;
    std::exception_ptr failure;
    const auto worker = [&] {
        try
        {
            // fetch_add gives each run to one worker, and faster workers simply take more.
            for (std::size_t first = next.fetch_add(Run); first < count; first = next.fetch_add(Run))
                for (std::size_t n = first; n < std::min(first + Run, count); ++n)
                    work(n);
        }
        catch (...)
        {
            // Leaves no runs to take, so the other workers stop after the ones they hold.
            next = count;
            const std::lock_guard<std::mutex> lock(failing);
            if (!failure)
                failure = std::current_exception();
        }
    };
    std::vector<std::thread> helpers;
    try
    {
        // Starts at 1 because the calling thread is a worker too.
        for (std::size_t w = 1; w < workers; ++w)
            helpers.emplace_back(worker);
    }
    catch (const std::system_error&)
    {
        // Fewer threads take the same runs.
    }
    worker();
    for (std::thread& t : helpers)
        t.join();
    // Thrown only after the joins, since the helpers use this function's locals by reference.
    if (failure)
        std::rethrow_exception(failure);
}
