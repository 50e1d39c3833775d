#include "NodeScratch.h"

#include "VornCore/Core.h"

MemStack& ScratchStack(FunContext*)
{
    // Without a core (tools probing a node) a stack of the thread's own keeps
    // blocks working.
    thread_local MemStack fallback;
    return globalCore ? globalCore->GetMemStack() : fallback;
}
