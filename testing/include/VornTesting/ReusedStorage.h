#pragma once

#include <new>
#include <utility>

// Room for one object that a test destroys and rebuilds at the very same
// address, as a Release build's allocator does on its own when one object is
// freed and the next of its size is made. Code that tells objects apart by
// address takes the new object for the old one.
template <class T>
class ReusedStorage
{
public:
    ReusedStorage() = default;
    ReusedStorage(const ReusedStorage&) = delete;
    ReusedStorage& operator=(const ReusedStorage&) = delete;
    ~ReusedStorage() { Destroy(); }

    // Destroys the object held, if any, and builds a new one in its place.
    template <class... Args>
    T* Build(Args&&... args)
    {
        Destroy();
        object = new (bytes) T(std::forward<Args>(args)...);
        return object;
    }

    void Destroy()
    {
        if (object != nullptr)
            object->~T();
        object = nullptr;
    }

private:
    alignas(T) unsigned char bytes[sizeof(T)];
    T* object = nullptr;
};
