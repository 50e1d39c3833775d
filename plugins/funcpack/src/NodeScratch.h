#pragma once

#include <cstddef>
#include <new>
#include <type_traits>

#include "VornCore/MemStack.h"

class FunContext;

// The scratch stack serving a block evaluation at the given contexts.
MemStack& ScratchStack(FunContext* block);

// Number of points in an nx by ny block; 0 for an empty or negative one.
inline int BlockCount(int nx, int ny)
{
    const long long n = static_cast<long long>(nx) * ny;
    return n > 0 ? static_cast<int>(n) : 0;
}

// nx * ny values of T on the scratch stack for the life of the object. The
// values are constructed (texts start empty) and destroyed before the memory
// is given back. Arrays die in reverse order of their making, which
// block-local variables do.
template <class T>
class Scratch
{
public:
    Scratch(FunContext* block, int nx, int ny)
        : stack(ScratchStack(block)), count(BlockCount(nx, ny)),
          data(static_cast<T*>(stack.Push(static_cast<int>(sizeof(T)) * count)))
    {
        for (int i = 0; i < count; ++i)
            new (data + i) T();
    }
    ~Scratch()
    {
        if constexpr (!std::is_trivially_destructible_v<T>)
            for (int i = 0; i < count; ++i)
                data[i].~T();
        stack.Pop();
    }
    Scratch(const Scratch&) = delete;
    Scratch& operator=(const Scratch&) = delete;

    T* get() const { return data; }
    T& operator[](int i) const { return data[i]; }

private:
    MemStack& stack;
    int count;
    T* data;
};
