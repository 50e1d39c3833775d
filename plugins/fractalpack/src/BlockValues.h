#pragma once

#include "ScratchArray.h"

// One parameter's values over a block: one per element or, where no function
// drives the parameter, one that every element shares.
template <class T>
class BlockValues
{
public:
    BlockValues(MemStack& stack, int n, bool shared) : values(stack, shared ? 1 : n), step(shared ? 0 : 1) {}

    T& operator[](int e) const { return values[e * step]; }
    T* get() const { return values.get(); }
    // 0 where every element shares the first value, else 1.
    int Step() const { return step; }
    // How many values there are for n elements.
    int Count(int n) const { return step ? n : 1; }

private:
    ScratchArray<T> values;
    int step;
};
