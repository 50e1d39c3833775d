#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

// Renders a number of buckets on worker threads of its own. Workers take
// buckets in order and tell the waiting thread which ones they finished;
// a stop ends them at their next check of the flag. The threads are joined
// by Stop or when the run goes.
class BucketRun
{
public:
    // Renders bucket i; false when it gave up because stop was raised.
    using Work = std::function<bool(int i, const std::atomic<bool>& stop)>;

    static constexpr int MaxThreads = 1024;

    // threads <= 0: one per processor; never more than there are buckets.
    BucketRun(int bucketCount, int threads, Work work);
    ~BucketRun();
    BucketRun(const BucketRun&) = delete;
    BucketRun& operator=(const BucketRun&) = delete;

    // Waits at most timeout for buckets to finish and adds those finished
    // since the last call to finished.
    void Wait(std::chrono::milliseconds timeout, std::vector<int>& finished);
    // Every worker has ended (all buckets done, stopped or failed).
    bool Ended();
    // A bucket's work threw; the run stopped.
    bool Failed() const { return failed; }
    // Raises the stop flag and joins the workers.
    void Stop();

private:
    void Worker();

    const int count;
    const Work work;
    std::atomic<int> next{0};
    std::atomic<bool> stop{false};
    std::atomic<bool> failed{false};
    std::mutex mutex;
    std::condition_variable changed;
    std::vector<int> done;
    int running = 0;
    std::vector<std::thread> workers;
};
