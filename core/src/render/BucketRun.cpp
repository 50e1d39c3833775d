#include "BucketRun.h"

#include <algorithm>

BucketRun::BucketRun(int bucketCount, int threads, Work w) : count(bucketCount), work(std::move(w))
{
    if (threads <= 0)
        threads = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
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
            finished = work(i, stop);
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

void BucketRun::Stop()
{
    stop = true;
    for (std::thread& t : workers)
        if (t.joinable())
            t.join();
    workers.clear();
}
