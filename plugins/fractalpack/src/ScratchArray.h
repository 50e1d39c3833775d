#pragma once

#include "VornCore/MemStack.h"

// An array of n elements of T taken from the core's scratch stack and given
// back when it goes out of scope. Arrays must die in reverse order of their
// making, which block-local variables do.
template <class T>
class ScratchArray
{
public:
    ScratchArray(MemStack& stack, int n)
        : stack(stack), data(static_cast<T*>(stack.Push(n * static_cast<int>(sizeof(T)))))
    {
    }
    ~ScratchArray() { stack.Pop(); }
    ScratchArray(const ScratchArray&) = delete;
    ScratchArray& operator=(const ScratchArray&) = delete;

    T* get() const { return data; }
    T& operator[](int i) const { return data[i]; }

private:
    MemStack& stack;
    T* data;
};
