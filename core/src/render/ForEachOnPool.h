#pragma once

#include <cstddef>
#include <functional>

class BlockEvaluator;

// Runs work(n) for every n below count in small runs, on the workers of the
// pool, or else (no pool, or another thread's job holds it) shared out
// among new threads (threads, 0 for one per processor; fewer when no more
// can start); each n writes only its own results. The first exception a
// worker meets is thrown again here.
void ForEachOnPool(BlockEvaluator* pool, int threads, std::size_t count,
                   const std::function<void(std::size_t)>& work);
