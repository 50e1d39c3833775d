#pragma once

#include <functional>
#include <memory>
#include <string>

#include "VornUtil/Color.h"
#include "VornUtil/ColorA.h"
#include "VornUtil/Quaternion.h"
#include "VornUtil/Vec2d.h"
#include "VornUtil/Vec3d.h"
#include "VornUtil/Vec4d.h"

class FunContext;
class Function;

// Evaluates large blocks of a function on a fixed pool of worker threads.
//
// A block (nx * ny contexts in rows, as SIMDEval takes it) is cut into bands
// of whole rows; the workers and the calling thread take bands until none is
// left, and Evaluate returns when every band is done. Each band is evaluated
// with one row more below it (or above it, at the block's end), so every
// element's footprint sees the neighbours it sees in the whole block: the
// results equal those of one SIMDEval over the whole block, bit for bit.
//
// Each worker has its own scratch stack and its own copy of the core's base
// context (taken at every Evaluate), which Core::GetMemStack and
// Core::BaseFunContext answer on that thread. Workers run nothing but
// function evaluation: never wx, OpenGL or the UI services. Nodes keep to
// the member rule of core-api/README.md.
//
// Small blocks, blocks of one row, calls made from inside an evaluation on a
// worker, and calls while another thread's block is running are evaluated on
// the calling thread by one SIMDEval. The pool starts with the object and its
// threads are joined when it is destroyed.
class BlockEvaluator
{
public:
    // Blocks with fewer elements are not worth the hand-over.
    static constexpr int MinParallelElements = 64 * 64;
    // Bands are at least this many rows, so the extra row costs little.
    static constexpr int MinBandRows = 8;

    // threads: the threads that evaluate, the caller included; 0 for one
    // per processor. 1 evaluates everything on the caller.
    explicit BlockEvaluator(int threads = 0);
    ~BlockEvaluator();
    BlockEvaluator(const BlockEvaluator&) = delete;
    BlockEvaluator& operator=(const BlockEvaluator&) = delete;

    // The threads that evaluate, the caller included.
    int Threads() const;

    void Evaluate(Function& f, std::string* results, FunContext* block, int nx, int ny);
    void Evaluate(Function& f, ColorA* results, FunContext* block, int nx, int ny);
    void Evaluate(Function& f, Color* results, FunContext* block, int nx, int ny);
    void Evaluate(Function& f, Quaternion* results, FunContext* block, int nx, int ny);
    void Evaluate(Function& f, Vec4d* results, FunContext* block, int nx, int ny);
    void Evaluate(Function& f, Vec3d* results, FunContext* block, int nx, int ny);
    void Evaluate(Function& f, Vec2d* results, FunContext* block, int nx, int ny);
    void Evaluate(Function& f, double* results, FunContext* block, int nx, int ny);
    void Evaluate(Function& f, int* results, FunContext* block, int nx, int ny);

    // The bands a block of ny rows is cut into on this pool; 1 when it is
    // evaluated on the caller alone.
    int BandsFor(int nx, int ny) const;

    // Runs task(0) .. task(count - 1), each once, on the workers and the
    // caller, and returns when all are done; the first exception a task
    // throws is thrown again here. False, with nothing run, while another
    // thread's job holds the pool or when called from a worker.
    bool TryForEach(int count, const std::function<void(int)>& task);

private:
    class Pool;
    template <class T> void Run(Function& f, T* results, FunContext* block, int nx, int ny);

    std::unique_ptr<Pool> pool;
};
