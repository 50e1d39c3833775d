#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

class BlockEvaluator;

// Renders a number of buckets on worker threads: threads of its own, or a
// pool's workers led by one thread of its own (starting threads is slow on
// some machines, and a render would start them every time). Workers take
// buckets in order and tell the waiting thread which ones they finished.
// Work asks Going() between rows: false once the run is stopped, and it
// waits there while the run has been held for longer than HoldDelay (the
// calling thread sits in a paused callback), so a paused render rests.
// The threads are joined by Stop or when the run goes.
class BucketRun
{
public:
    // Renders bucket i, asking going() between rows; false when it gave up.
    using Work = std::function<bool(int i, const std::function<bool()>& going)>;

    static constexpr int MaxThreads = 1024;
    static constexpr std::chrono::milliseconds HoldDelay{100};

    // threads <= 0: one per processor; never more than there are buckets.
    // The pool paints when it has that many threads and is free.
    BucketRun(int bucketCount, int threads, Work work, BlockEvaluator* pool = nullptr);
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
    // Raises the stop flag and joins the threads.
    void Stop();

    // Holds the run while it lives.
    class Held
    {
    public:
        explicit Held(BucketRun& r);
        ~Held();
        Held(const Held&) = delete;
        Held& operator=(const Held&) = delete;

    private:
        BucketRun& run;
    };

private:
    // Takes buckets until none is left or the run stops.
    void Paint();
    // Paints on the pool's workers and this thread; on threads of this one's
    // own while another thread's job holds the pool.
    void Lead(BlockEvaluator& pool, int threads);
    // A thread of the run's own that runs body, counted while it runs.
    void Start(std::function<void()> body);
    bool Going();
    static std::int64_t Now();

    const int count;
    const Work work;
    const std::function<bool()> going;
    std::atomic<int> next{0};
    std::atomic<bool> stop{false};
    std::atomic<bool> failed{false};
    // Since when the run is held (steady clock, ms); 0 when it is not.
    std::atomic<std::int64_t> heldSince{0};
    std::mutex mutex;
    std::condition_variable changed;
    std::vector<int> done;
    int running = 0;
    std::vector<std::thread> workers;
};
