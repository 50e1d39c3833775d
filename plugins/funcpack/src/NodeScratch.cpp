#include "NodeScratch.h"

#include "VornCore/Core.h"

MemStack& ScratchStack(FunContext*)
{
    // Without a core (tools probing a node) a private stack keeps blocks working.
    static MemStack fallback;
    return globalCore ? globalCore->GetMemStack() : fallback;
}
