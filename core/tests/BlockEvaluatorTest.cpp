/*
 * Tests the evaluator that cuts a block of elements into bands of rows and shares them among
 * threads. Most tests evaluate a probe node directly, then through the evaluator, and compare the
 * two results. The probe's values depend on neighbouring elements, the base context and scratch
 * memory, so a wrong band edge, context or stack would show. Others check thread counts, nested
 * calls, exceptions and the index loop on the same pool.
 */
#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <set>
#include <stdexcept>
#include <thread>

#include "CoreTestSupport.h"
#include "VornCore/BlockEvaluator.h"
#include "VornCore/FunContext.h"

namespace
{
// Each element: a mix of its position, its footprint from the block's
// positions, and the base context's time, through scratch from the calling
// thread's stack. Records which threads and stacks did the work.
class FootprintProbe : public Function
{
public:
    unsigned ObjectID() const override { return 0x7E57B001; }
    std::string TypeName() const override { return "Footprint Probe"; }
    using Function::SIMDEval;

    // Skipped elements keep what the results buffer held, so buffers to be compared must start out
    // equal.
    void SIMDEval(double* results, FunContext* block, int nx, int ny) override
    {
        // The stack is looked up on each call because every thread has its own; keeping one from
        // an earlier call could mix threads.
        MemStack& stack = globalCore->GetMemStack();
        Note(stack);
        const int n = nx * ny;
        auto* positions = static_cast<Vec4d*>(stack.Push(n * static_cast<int>(sizeof(Vec4d))));
        for (int e = 0; e < n; ++e)
            positions[e] = Vec4d(block[e].position.x, block[e].position.y, block[e].position.z, 0.0);
        const double time = globalCore->BaseFunContext()->time;
        for (int y = 0; y < ny; ++y)
            for (int x = 0; x < nx; ++x)
            {
                const int e = y * nx + x;
                if (block[e].evaluate)
                    results[e] = std::sin(positions[e].x * 3.1 + positions[e].y) +
                                 FunContext::FindBestdP(x, nx, y, ny, positions, block) + time;
            }
        // Popped before the throw below, so a failing band still leaves its thread's stack
        // balanced.
        stack.Pop();
        // Picks the band that holds row throwAt. In a grid 256 wide, y within a row grows by at
        // most 0.65, so with 300 a band ending at row 299 stops at 299.65 and does not throw,
        // while one starting or ending at row 300 does.
        if (throwAt >= 0 && block[0].position.y <= throwAt && throwAt < block[n - 1].position.y)
            throw std::runtime_error("probe failed");
    }
    void SIMDEval(Vec3d* results, FunContext* block, int nx, int ny) override
    {
        // The buffer starts at zero and every element is copied out, so unlike the scalar form
        // this one overwrites skipped elements, with (0, -0, 0).
        std::vector<double> v(static_cast<std::size_t>(nx * ny));
        SIMDEval(v.data(), block, nx, ny);
        for (std::size_t e = 0; e < v.size(); ++e)
            results[e] = Vec3d(v[e], -v[e], 2.0 * v[e]);
    }
    void Eval(double& r, FunContext* ctx) override { r = ctx->position.x * 0.5; }

    std::size_t Threads() const
    {
        const std::lock_guard<std::mutex> lock(mutex);
        return threads.size();
    }
    std::size_t Stacks() const
    {
        const std::lock_guard<std::mutex> lock(mutex);
        return stacks.size();
    }

    double throwAt = -1.0;   // the row whose band throws

private:
    void Note(const MemStack& stack)
    {
        const std::lock_guard<std::mutex> lock(mutex);
        threads.insert(std::this_thread::get_id());
        stacks.insert(&stack);
    }

    // Guards both sets, as bands call Note from several threads at once. It is mutable so that the
    // const counters can lock it.
    mutable std::mutex mutex;
    std::set<std::thread::id> threads;
    std::set<const MemStack*> stacks;
};

// Evaluates a smaller block through the evaluator from inside its own evaluation.
class NestingNode : public Function
{
public:
    unsigned ObjectID() const override { return 0x7E57B002; }
    std::string TypeName() const override { return "Nesting"; }
    // Run from a band, this calls the evaluator again while the outer call is still waiting for
    // that band.
    void SIMDEval(double* results, FunContext* block, int nx, int ny) override
    {
        globalCore->Evaluator().Evaluate(inner, results, block, nx, ny);
    }
    FootprintProbe inner;
};

// An uneven grid, so footprints differ from row to row and band edges show.
std::vector<FunContext> Grid(int nx, int ny)
{
    std::vector<FunContext> block(static_cast<std::size_t>(nx) * ny);
    for (int y = 0; y < ny; ++y)
        for (int x = 0; x < nx; ++x)
        {
            FunContext& c = block[static_cast<std::size_t>(y) * nx + x];
            // Element x = 10, y = 20 lies at (0.14, 20.001, 0.3): the row shifts x by 0.04 and the
            // column shifts y by 0.001.
            c.position = Vec3d(x * 0.01 + y * y * 1e-4, y + x * x * 1e-5, 0.3);
            // Leaves out about one element in eleven, in a slanted pattern: (0, 0) is skipped, and
            // so is (1, 5), as 7 + 15 = 22.
            c.evaluate = (x * 7 + y * 3) % 11 != 0;
        }
    return block;
}

// Linux lists each thread of a process as an entry of this folder, so the count includes the
// calling thread.
int ThreadsOfProcess()
{
    int n = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator("/proc/self/task"))
        ++n;
    return n;
}

// Stricter than ==, which takes 0 and -0 as equal, and it also accepts NaNs with the same bits. T
// must be plain data without padding.
template <class T>
bool SameBits(const std::vector<T>& a, const std::vector<T>& b)
{
    return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(T)) == 0;
}
} // namespace

class BlockEvaluatorTest : public CoreTest
{
};

TEST_F(BlockEvaluatorTest, BandsEqualOneWholeBlockBitForBit)
{
    struct Size
    {
        int nx, ny;
    };
    // Square, uneven band splits, one element per row, a last band of one row.
    const Size sizes[] = {{256, 256}, {300, 97}, {1, 5000}, {513, 17}, {64, 64}, {4000, 1}};
    BlockEvaluator evaluator(4);
    FootprintProbe probe;
    // Workers see the caller's base context.
    Ctx()->time = 0.25;
    for (const Size& s : sizes)
    {
        std::vector<FunContext> block = Grid(s.nx, s.ny);
        const std::size_t n = block.size();
        // Both start at -1, so skipped elements agree, and a band that writes to one shows up as a
        // difference.
        std::vector<double> alone(n, -1.0), banded(n, -1.0);
        probe.SIMDEval(alone.data(), block.data(), s.nx, s.ny);
        evaluator.Evaluate(probe, banded.data(), block.data(), s.nx, s.ny);
        EXPECT_TRUE(SameBits(alone, banded)) << s.nx << " x " << s.ny;
        std::vector<Vec3d> aloneV(n), bandedV(n);
        probe.SIMDEval(aloneV.data(), block.data(), s.nx, s.ny);
        evaluator.Evaluate(probe, bandedV.data(), block.data(), s.nx, s.ny);
        EXPECT_TRUE(SameBits(aloneV, bandedV)) << s.nx << " x " << s.ny;
    }
    ExpectStackBalanced();
}

TEST_F(BlockEvaluatorTest, EveryThreadEvaluatesWithItsOwnStack)
{
    BlockEvaluator evaluator(4);
    EXPECT_EQ(4, evaluator.Threads());
    // A large block gets three bands per thread. The next two stay whole: 63 x 64 is only 4032
    // elements, and 4096 x 15 has 61440 but in just 15 rows.
    EXPECT_EQ(12, evaluator.BandsFor(512, 512));
    EXPECT_EQ(1, evaluator.BandsFor(63, 64));
    EXPECT_EQ(1, evaluator.BandsFor(4096, 15));
    FootprintProbe probe;
    std::vector<FunContext> block = Grid(512, 512);
    std::vector<double> r(block.size());
    // Workers may sleep through one block when the caller is quick: ask a few times.
    for (int i = 0; i < 20 && probe.Threads() < 2; ++i)
        evaluator.Evaluate(probe, r.data(), block.data(), 512, 512);
    EXPECT_GE(probe.Threads(), 2u);
    // Note records thread and stack together, so two threads sharing one stack would leave fewer
    // stacks than threads.
    EXPECT_EQ(probe.Threads(), probe.Stacks());
}

TEST_F(BlockEvaluatorTest, StringsAndOtherTypesGoThroughTheNodesOwnForms)
{
    BlockEvaluator evaluator(3);
    FootprintProbe probe;
    std::vector<FunContext> block = Grid(130, 70);
    std::vector<std::string> alone(block.size()), banded(block.size());
    // The probe overrides only the double and Vec3d forms; strings and ints take the forms it
    // inherits from Function, and banding must not change their results.
    probe.SIMDEval(alone.data(), block.data(), 130, 70);
    evaluator.Evaluate(probe, banded.data(), block.data(), 130, 70);
    EXPECT_EQ(alone, banded);
    std::vector<int> ints(block.size(), 5), intsAlone(block.size(), 5);
    probe.SIMDEval(intsAlone.data(), block.data(), 130, 70);
    evaluator.Evaluate(probe, ints.data(), block.data(), 130, 70);
    EXPECT_EQ(intsAlone, ints);
}

TEST_F(BlockEvaluatorTest, ABandsExceptionReachesTheCallerAndThePoolGoesOn)
{
    BlockEvaluator evaluator(4);
    FootprintProbe probe;
    probe.throwAt = 300.0;
    std::vector<FunContext> block = Grid(256, 512);
    std::vector<double> r(block.size());
    EXPECT_THROW(evaluator.Evaluate(probe, r.data(), block.data(), 256, 512), std::runtime_error);
    // Switched off before the direct run, which covers row 300 as well and would throw outside any
    // EXPECT_THROW. The same evaluator then has to complete a whole block.
    probe.throwAt = -1.0;
    std::vector<double> alone(block.size());
    probe.SIMDEval(alone.data(), block.data(), 256, 512);
    evaluator.Evaluate(probe, r.data(), block.data(), 256, 512);
    EXPECT_TRUE(SameBits(alone, r));
}

TEST_F(BlockEvaluatorTest, EvaluationFromInsideAWorkerRunsOnThatWorker)
{
    NestingNode outer;
    std::vector<FunContext> block = Grid(256, 256);
    std::vector<double> alone(block.size()), banded(block.size());
    outer.inner.SIMDEval(alone.data(), block.data(), 256, 256);
    // Uses the core's evaluator because NestingNode calls that one through globalCore. With a
    // separate evaluator the inner call would not be nested in the same pool.
    core->Evaluator().Evaluate(outer, banded.data(), block.data(), 256, 256);
    EXPECT_TRUE(SameBits(alone, banded));
}

TEST_F(BlockEvaluatorTest, CallersOnTwoThreadsBothGetTheirBlocks)
{
    BlockEvaluator evaluator(4);
    FootprintProbe probe;
    std::vector<FunContext> block = Grid(256, 256);
    std::vector<double> alone(block.size());
    probe.SIMDEval(alone.data(), block.data(), 256, 256);
    std::vector<double> a(block.size()), b(block.size());
    // Both callers share the block, the probe and the pool, but each writes to its own results.
    // The join comes before the comparison, so b is complete when read.
    std::thread other([&] {
        for (int i = 0; i < 5; ++i)
            evaluator.Evaluate(probe, b.data(), block.data(), 256, 256);
    });
    for (int i = 0; i < 5; ++i)
        evaluator.Evaluate(probe, a.data(), block.data(), 256, 256);
    other.join();
    EXPECT_TRUE(SameBits(alone, a));
    EXPECT_TRUE(SameBits(alone, b));
}

// A plain TEST without the fixture, so that no other core's threads enter the counts.
TEST(BlockEvaluatorPool, LeavesNoThreadBehind)
{
    const int before = ThreadsOfProcess();
    for (int i = 0; i < 3; ++i)
    {
        BlockEvaluator evaluator(6);
        // The caller counts as one of the six threads, so only five are started.
        EXPECT_EQ(before + 5, ThreadsOfProcess());
    }
    EXPECT_EQ(before, ThreadsOfProcess());
    Core* core = VornInitialize(std::string());
    // Fetched ahead of the check, since the two arguments of EXPECT_EQ may be evaluated in either
    // order and the threads must exist before they are counted.
    core->Evaluator();
    EXPECT_EQ(core->Evaluator().Threads() - 1, ThreadsOfProcess() - before);
    VornUninitialize(core);
    EXPECT_EQ(before, ThreadsOfProcess());
}

TEST_F(BlockEvaluatorTest, ForEachRunsEveryIndexOnceAndHandsBackTheFirstException)
{
    BlockEvaluator evaluator(4);
    // Many short jobs in a row: each returns with every index done, also
    // when a worker wakes only after the caller has taken the rest.
    for (int round = 0; round < 200; ++round)
    {
        std::vector<int> runs(37, 0);
        // Each index has its own element, so the jobs need no lock. Counting the ones afterwards
        // catches both a missed index and one run twice.
        ASSERT_TRUE(evaluator.TryForEach(static_cast<int>(runs.size()), [&](int i) { ++runs[static_cast<std::size_t>(i)]; }));
        ASSERT_EQ(std::count(runs.begin(), runs.end(), 1), static_cast<long>(runs.size())) << "round " << round;
    }
    EXPECT_THROW(evaluator.TryForEach(8, [](int i) {
        if (i == 5)
            throw std::runtime_error("index 5");
    }),
                 std::runtime_error);
    // A call from inside a job (on a worker or the caller) runs nothing.
    std::atomic<int> refused{0};
    // Atomic because the jobs run on several threads. Each of the 16 jobs has its nested call
    // refused with false, giving 16 refusals and no nested runs.
    std::atomic<int> nestedRuns{0};
    ASSERT_TRUE(evaluator.TryForEach(16, [&](int) {
        if (!evaluator.TryForEach(4, [&](int) { ++nestedRuns; }))
            ++refused;
    }));
    EXPECT_EQ(nestedRuns.load(), 0);
    EXPECT_EQ(refused.load(), 16);
    // No indexes still counts as done, so the result is true; false is kept for a refused call.
    EXPECT_TRUE(evaluator.TryForEach(0, [](int) { FAIL() << "no index to run"; }));
}
