#pragma once

#include "VornCore/FunContext.h"
#include "VornCore/MemStack.h"

// What a worker thread of block evaluation has of its own: the scratch stack
// and the copy of the base context that Core answers on that thread.
struct WorkerScratch
{
    MemStack stack;
    FunContext base;
};

// The calling thread's scratch, null on every thread but a worker.
WorkerScratch* CurrentWorkerScratch();
// Makes scratch the calling thread's own (null to give it up).
void InstallWorkerScratch(WorkerScratch* scratch);
