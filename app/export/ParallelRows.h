#pragma once

#include <functional>

// Runs work(row) for every row in [0, rows), the rows shared out among the
// machine's threads; returns when all are done. work must be safe to run on
// several threads at once.
class ParallelRows
{
public:
    static void Run(int rows, const std::function<void(int row)>& work);
};
