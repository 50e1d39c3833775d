#include "BucketRun.h"

#include <algorithm>

#include "VornUtil/UsableProcessors.h"

BucketRun::BucketRun(int bucketCount, int threads, Work w)
    : count(bucketCount), work(std::move(w)), going([this] { return Going(); })
{
    if (threads <= 0)
        threads = UsableProcessors();
    threads = std::max(1, std::min({threads, count, MaxThreads}));
    try
    {
        for (int i = 0; i < threads; ++i)
        {
            {
                const std::lock_guard<std::mutex> lock(mutex);
                ++running;
            }
            try
            {
                workers.emplace_back([this] { Worker(); });
            }
            catch (...)
            {
                const std::lock_guard<std::mutex> lock(mutex);
                --running;
                throw;
            }
        }
    }
    catch (...)
    {
        Stop();
        throw;
    }
}

BucketRun::~BucketRun() { Stop(); }

void BucketRun::Worker()
{
    for (;;)
    {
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
            failed = true;
            stop = true;
        }
        if (!finished)
            break;
        const std::lock_guard<std::mutex> lock(mutex);
        done.push_back(i);
        changed.notify_all();
    }
    const std::lock_guard<std::mutex> lock(mutex);
    --running;
    changed.notify_all();
}

void BucketRun::Wait(std::chrono::milliseconds timeout, std::vector<int>& finished)
{
    std::unique_lock<std::mutex> lock(mutex);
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
        const std::lock_guard<std::mutex> lock(run.mutex);
        run.heldSince = 0;
    }
    run.changed.notify_all();
}

void BucketRun::Stop()
{
    {
        const std::lock_guard<std::mutex> lock(mutex);
        stop = true;
    }
    changed.notify_all();
    for (std::thread& t : workers)
        if (t.joinable())
            t.join();
    workers.clear();
}
