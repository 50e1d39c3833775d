#include "VornCore/BlockEvaluator.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <type_traits>
#include <vector>

#include "VornCore/Core.h"
#include "VornCore/Function.h"
#include "VornUtil/UsableProcessors.h"
#include "WorkerScratch.h"

namespace
{
thread_local WorkerScratch* threadScratch = nullptr;

FunContext* CallerBase()
{
    static FunContext fallback;
    return globalCore ? globalCore->BaseFunContext() : &fallback;
}

// The calling thread's scratch stack, also without a core.
MemStack& ThreadStack()
{
    static MemStack fallback;
    if (threadScratch)
        return threadScratch->stack;
    return globalCore ? globalCore->GetMemStack() : fallback;
}

// Rows first..last of a band, the rows its sub-block spans, and how it runs.
struct Band
{
    int first;
    int last;   // one past the band's last row
    int from;   // the sub-block's rows
    int to;

    Band(int first, int last, int nx, int ny, const FunContext* block)
        : first(first), last(last), from(first), to(std::min(last + 1, ny))
    {
        // The bottom row of a block takes its footprint from the row above.
        if (to - from < 2)
            from = std::max(0, to - 2);
        // So does a first row whose lower neighbour is not evaluated.
        if (from == first && first > 0 && first + 1 < ny)
        {
            const FunContext* below = block + static_cast<std::size_t>(first + 1) * static_cast<std::size_t>(nx);
            if (std::any_of(below, below + nx, [](const FunContext& c) { return c.evaluate == 0; }))
                from = first - 1;
        }
    }
    bool Direct() const { return from == first && to == last; }
};

// Scratch for a band's results: from the thread's stack where the type
// allows, so steady evaluation allocates nothing.
template <class T, bool = std::is_trivially_copyable_v<T>>
class BandResults
{
public:
    explicit BandResults(std::size_t n) : values(n) {}
    T* get() { return values.data(); }

private:
    std::vector<T> values;
};

template <class T>
class BandResults<T, true>
{
public:
    explicit BandResults(std::size_t n) : stack(ThreadStack())
    {
        values = static_cast<T*>(stack.Push(static_cast<int>(n * sizeof(T))));
        std::uninitialized_value_construct_n(values, n);
    }
    ~BandResults() { stack.Pop(); }
    BandResults(const BandResults&) = delete;
    BandResults& operator=(const BandResults&) = delete;
    T* get() { return values; }

private:
    MemStack& stack;
    T* values;
};

template <class T>
void EvaluateBand(Function& f, T* results, FunContext* block, int nx, const Band& band)
{
    const std::size_t row = static_cast<std::size_t>(nx);
    if (band.Direct())
    {
        f.SIMDEval(results + band.first * row, block + band.first * row, nx, band.last - band.first);
        return;
    }
    BandResults<T> scratch(row * static_cast<std::size_t>(band.to - band.from));
    T* const own = scratch.get() + (band.first - band.from) * row;
    // What the whole-block evaluation would leave in place where a node writes nothing.
    std::copy(results + band.first * row, results + band.last * row, own);
    f.SIMDEval(scratch.get(), block + band.from * row, nx, band.to - band.from);
    std::copy(own, own + (band.last - band.first) * row, results + band.first * row);
}
} // namespace

WorkerScratch* CurrentWorkerScratch() { return threadScratch; }

void InstallWorkerScratch(WorkerScratch* scratch) { threadScratch = scratch; }

// Workers sleep until a job comes; the caller and the workers take bands
// from one counter. Once the caller runs out of bands it closes the job and
// waits only for the workers inside it: on a busy machine a worker woken
// late finds the job closed, so a short job never waits for its turn.
class BlockEvaluator::Pool
{
public:
    explicit Pool(int workers)
    {
        scratch.reserve(static_cast<std::size_t>(workers));
        threads.reserve(static_cast<std::size_t>(workers));
        for (int i = 0; i < workers; ++i)
        {
            scratch.push_back(std::make_unique<WorkerScratch>());
            threads.emplace_back(&Pool::Work, this, scratch.back().get());
        }
    }

    ~Pool()
    {
        {
            const std::lock_guard<std::mutex> lock(mutex);
            stopping = true;
        }
        wake.notify_all();
        for (std::thread& t : threads)
            t.join();
    }

    int Workers() const { return static_cast<int>(threads.size()); }

    // Runs task(0) .. task(bands - 1) on the workers and the caller; false
    // when another thread's job holds the pool.
    bool TryRun(int bands, const std::function<void(int)>& task)
    {
        const std::unique_lock<std::mutex> job(busy, std::try_to_lock);
        if (!job.owns_lock())
            return false;
        {
            const std::lock_guard<std::mutex> lock(mutex);
            current = &task;
            count = bands;
            next.store(0, std::memory_order_relaxed);
            base = *CallerBase();
            open = true;
            error = nullptr;
            ++generation;
        }
        wake.notify_all();
        TakeBands();
        std::unique_lock<std::mutex> lock(mutex);
        open = false;
        finished.wait(lock, [this] { return inside == 0; });
        current = nullptr;
        if (error)
            std::rethrow_exception(error);
        return true;
    }

private:
    void Work(WorkerScratch* own)
    {
        InstallWorkerScratch(own);
        unsigned seen = 0;
        std::unique_lock<std::mutex> lock(mutex);
        for (;;)
        {
            wake.wait(lock, [&] { return stopping || generation != seen; });
            if (stopping)
                break;
            seen = generation;
            if (!open)
                continue;
            ++inside;
            own->base = base;
            lock.unlock();
            TakeBands();
            lock.lock();
            if (--inside == 0)
                finished.notify_all();
        }
        InstallWorkerScratch(nullptr);
    }

    void TakeBands()
    {
        for (int b = next.fetch_add(1, std::memory_order_relaxed); b < count;
             b = next.fetch_add(1, std::memory_order_relaxed))
        {
            try
            {
                (*current)(b);
            }
            catch (...)
            {
                const std::lock_guard<std::mutex> lock(mutex);
                if (!error)
                    error = std::current_exception();
            }
        }
    }

    std::vector<std::unique_ptr<WorkerScratch>> scratch;
    std::vector<std::thread> threads;
    std::mutex busy;   // held by the caller whose job runs
    std::mutex mutex;  // guards the job's fields below
    std::condition_variable wake;
    std::condition_variable finished;
    const std::function<void(int)>* current = nullptr;
    int count = 0;
    std::atomic<int> next{0};
    FunContext base;
    // Whether the job still takes workers, and how many are inside it.
    bool open = false;
    int inside = 0;
    unsigned generation = 0;
    bool stopping = false;
    std::exception_ptr error;
};

BlockEvaluator::BlockEvaluator(int threads)
{
    if (threads <= 0)
        threads = UsableProcessors();
    pool = std::make_unique<Pool>(threads - 1);
}

BlockEvaluator::~BlockEvaluator() = default;

int BlockEvaluator::Threads() const { return pool->Workers() + 1; }

int BlockEvaluator::BandsFor(int nx, int ny) const
{
    // A few bands per thread even out elements that cost more than others.
    constexpr int BandsPerThread = 3;
    if (pool->Workers() == 0 || nx <= 0 || ny < 2 * MinBandRows ||
        static_cast<long long>(nx) * ny < MinParallelElements)
        return 1;
    return std::min(ny / MinBandRows, Threads() * BandsPerThread);
}

bool BlockEvaluator::TryForEach(int count, const std::function<void(int)>& task)
{
    if (CurrentWorkerScratch() != nullptr)
        return false;
    return count <= 0 || pool->TryRun(count, task);
}

template <class T>
void BlockEvaluator::Run(Function& f, T* results, FunContext* block, int nx, int ny)
{
    const int bands = CurrentWorkerScratch() ? 1 : BandsFor(nx, ny);
    const std::function<void(int)> task = [&](int b) {
        const int first = static_cast<int>(static_cast<long long>(ny) * b / bands);
        const int last = static_cast<int>(static_cast<long long>(ny) * (b + 1) / bands);
        EvaluateBand(f, results, block, nx, Band(first, last, nx, ny, block));
    };
    if (bands == 1 || !pool->TryRun(bands, task))
        f.SIMDEval(results, block, nx, ny);
}

void BlockEvaluator::Evaluate(Function& f, std::string* r, FunContext* b, int nx, int ny) { Run(f, r, b, nx, ny); }
void BlockEvaluator::Evaluate(Function& f, ColorA* r, FunContext* b, int nx, int ny) { Run(f, r, b, nx, ny); }
void BlockEvaluator::Evaluate(Function& f, Color* r, FunContext* b, int nx, int ny) { Run(f, r, b, nx, ny); }
void BlockEvaluator::Evaluate(Function& f, Quaternion* r, FunContext* b, int nx, int ny) { Run(f, r, b, nx, ny); }
void BlockEvaluator::Evaluate(Function& f, Vec4d* r, FunContext* b, int nx, int ny) { Run(f, r, b, nx, ny); }
void BlockEvaluator::Evaluate(Function& f, Vec3d* r, FunContext* b, int nx, int ny) { Run(f, r, b, nx, ny); }
void BlockEvaluator::Evaluate(Function& f, Vec2d* r, FunContext* b, int nx, int ny) { Run(f, r, b, nx, ny); }
void BlockEvaluator::Evaluate(Function& f, double* r, FunContext* b, int nx, int ny) { Run(f, r, b, nx, ny); }
void BlockEvaluator::Evaluate(Function& f, int* r, FunContext* b, int nx, int ny) { Run(f, r, b, nx, ny); }
