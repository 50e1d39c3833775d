#pragma once

#include <sanitizer/asan_interface.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdlib>
#include <mutex>

// The mesh library's Wavefront reader takes a 16 MiB line cache for every
// file. From the sanitizer's heap each one was fresh memory to fault in,
// and a block kept there between files was read through by every leak
// check. This block, mapped once outside the heap, serves those requests
// one at a time. Between files it is poisoned, so that a use after the
// reader freed it still reports, and an inaccessible page follows its end,
// which stops an overrun even in the library's own uninstrumented code.
class LineCacheBlock
{
public:
    static constexpr std::size_t Size = std::size_t(4096) * 4096;

    LineCacheBlock()
    {
        const long pageSize = sysconf(_SC_PAGESIZE);
        if (pageSize <= 0)
            return;
        mappedBytes = Size + static_cast<std::size_t>(pageSize);
        void* mapped = mmap(nullptr, mappedBytes, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
        if (mapped == MAP_FAILED)
            return;
        if (mprotect(mapped, Size, PROT_READ | PROT_WRITE) != 0)
        {
            munmap(mapped, mappedBytes);
            return;
        }
        start = mapped;
        __asan_poison_memory_region(start, mappedBytes);
    }

    ~LineCacheBlock()
    {
        if (start != nullptr)
            munmap(start, mappedBytes);
        start = nullptr;
    }

    LineCacheBlock(const LineCacheBlock&) = delete;
    LineCacheBlock& operator=(const LineCacheBlock&) = delete;

    // The block for a request of its size while it is free; else nothing.
    void* Take(std::size_t size)
    {
        if (size != Size)
            return nullptr;
        const std::lock_guard<std::mutex> held(access);
        if (start == nullptr || taken)
            return nullptr;
        taken = true;
        __asan_unpoison_memory_region(start, Size);
        return start;
    }

    // False when the memory is not the block's.
    bool Give(void* memory)
    {
        if (memory == nullptr || memory != start)
            return false;
        const std::lock_guard<std::mutex> held(access);
        if (!taken)
            std::abort();
        __asan_poison_memory_region(start, Size);
        taken = false;
        return true;
    }

private:
    std::mutex access;
    void* start = nullptr;
    std::size_t mappedBytes = 0;
    bool taken = false;
};
