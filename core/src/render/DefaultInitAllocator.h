#pragma once

#include <memory>
#include <new>
#include <type_traits>
#include <utility>

// Leaves elements made without a value as they come (unset, for trivial
// types): a huge buffer sized on one thread is then first written, and its
// pages first touched, by the threads that fill it.
template <class T>
class DefaultInitAllocator : public std::allocator<T>
{
public:
    template <class U>
    struct rebind
    {
        using other = DefaultInitAllocator<U>;
    };

    DefaultInitAllocator() noexcept = default;
    template <class U>
    DefaultInitAllocator(const DefaultInitAllocator<U>&) noexcept
    {
    }

    template <class U>
    void construct(U* p) noexcept(std::is_nothrow_default_constructible_v<U>)
    {
        ::new (static_cast<void*>(p)) U;
    }
    template <class U, class... Args>
    void construct(U* p, Args&&... args)
    {
        ::new (static_cast<void*>(p)) U(std::forward<Args>(args)...);
    }
};
