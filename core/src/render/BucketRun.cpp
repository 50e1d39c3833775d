/*
 * Shares numbered buckets among threads and reports the finished ones to a waiting caller. The
 * constructor starts the threads, Paint draws indices from an atomic counter, and Wait collects
 * what was finished. The mutex guards the done list and the running count, and one condition
 * variable signals progress, holding and stopping.
 */
#include "BucketRun.h"

#include <algorithm>
#include <system_error>

#include "VornCore/BlockEvaluator.h"
#include "VornUtil/UsableProcessors.h"

BucketRun::BucketRun(int bucketCount, int threads, Work w, BlockEvaluator* pool)
    : count(bucketCount), work(std::move(w)), going([this] { return Going(); })
{
    if (threads <= 0)
        threads = UsableProcessors();
    // With no buckets one thread still starts, finds nothing to do and ends.
    threads = std::max(1, std::min({threads, count, MaxThreads}));
    try
    {
        if (pool != nullptr && threads > 1 && pool->Threads() == threads)
            Start([this, pool, threads] { Lead(*pool, threads); });
        else
            for (int i = 0; i < threads; ++i)
                Start([this] { Paint(); });
    }
    catch (...)
    {
        // The destructor does not run after a throwing constructor, and destroying a joinable
        // thread would terminate the program, so those already started are joined here.
        Stop();
        throw;
    }
}

BucketRun::~BucketRun() { Stop(); }

void BucketRun::Start(std::function<void()> body)
{
    {
        const std::lock_guard<std::mutex> lock(mutex);
        // Counted before the thread exists, so Ended cannot report true while it is still
        // starting.
        ++running;
    }
    try
    {
        workers.emplace_back([this, body = std::move(body)] {
            body();
            const std::lock_guard<std::mutex> lock(mutex);
            --running;
            changed.notify_all();
        });
    }
    catch (...)
    {
        const std::lock_guard<std::mutex> lock(mutex);
        --running;
        throw;
    }
}

void BucketRun::Lead(BlockEvaluator& pool, int threads)
{
    if (pool.TryForEach(threads, [this](int) { Paint(); }))
        return;
    std::vector<std::thread> helpers;
    try
    {
        for (int i = 1; i < threads; ++i)
            helpers.emplace_back([this] { Paint(); });
    }
    catch (const std::system_error&)
    {
        // Fewer threads paint the same buckets.
    }
    // The leading thread paints too, so work goes on even if no helper could start.
    Paint();
    for (std::thread& t : helpers)
        t.join();
}

void BucketRun::Paint()
{
    for (;;)
    {
        // Each index is handed out once, whichever thread asks.
        const int i = next.fetch_add(1);
        if (i >= count || stop.load())
            break;
        bool finished = false;
        try
        {
            finished = work(i, going);
        }
        catch (...)
        {
            // An exception leaving a thread's function would end the program, so it becomes a flag
            // that also stops the others.
            failed = true;
            stop = true;
        }
        if (!finished)
            break;
        const std::lock_guard<std::mutex> lock(mutex);
        done.push_back(i);
        changed.notify_all();
    }
}

void BucketRun::Wait(std::chrono::milliseconds timeout, std::vector<int>& finished)
{
    std::unique_lock<std::mutex> lock(mutex);
    // Also wakes when the last thread ends, so a stopped run does not sit out the timeout.
    changed.wait_for(lock, timeout, [this] { return !done.empty() || running == 0; });
    finished.insert(finished.end(), done.begin(), done.end());
    done.clear();
}

bool BucketRun::Ended()
{
    const std::lock_guard<std::mutex> lock(mutex);
    return running == 0;
}

bool BucketRun::Going()
{
    const std::int64_t since = heldSince.load();
    if (since != 0 && Now() - since > HoldDelay.count())
    {
        std::unique_lock<std::mutex> lock(mutex);
        changed.wait(lock, [this] { return stop.load() || heldSince.load() == 0; });
    }
    return !stop.load(std::memory_order_relaxed);
}

std::int64_t BucketRun::Now()
{
    const auto t = std::chrono::steady_clock::now().time_since_epoch();
    // Never 0, which means "not held".
    return std::chrono::duration_cast<std::chrono::milliseconds>(t).count() + 1;
}

BucketRun::Held::Held(BucketRun& r) : run(r) { run.heldSince = Now(); }

BucketRun::Held::~Held()
{
    {
        // Changing the value under the mutex keeps a worker from missing the wake-up between its
        // check in Going and its sleep.
        const std::lock_guard<std::mutex> lock(run.mutex);
        run.heldSince = 0;
    }
    run.changed.notify_all();
}

void BucketRun::Stop()
{
    {
        const std::lock_guard<std::mutex> lock(mutex);
        // Set under the mutex for the same reason: held workers must wake, or the joins below
        // would never return.
        stop = true;
    }
    changed.notify_all();
    for (std::thread& t : workers)
        if (t.joinable())
            t.join();
    // Leaves nothing to join, so the destructor may call Stop again.
    workers.clear();
}
