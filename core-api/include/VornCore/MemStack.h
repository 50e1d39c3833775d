#pragma once

#include <cstddef>
#include <memory>
#include <vector>

// Scratch memory for block evaluation. Push hands out memory aligned for
// Vec4d (32 bytes) that stays valid until its matching Pop; pops are strictly
// last in, first out. Memory grows in chunks and is kept for reuse, so a
// steady evaluation allocates nothing.
class MemStack
{
public:
    static constexpr std::size_t Alignment = 32;
    static constexpr std::size_t ChunkBytes = std::size_t(1) << 20;

    MemStack();
    ~MemStack();
    MemStack(const MemStack&) = delete;
    MemStack& operator=(const MemStack&) = delete;

    // A negative size counts as 0; the result is never null.
    void* Push(int bytes);
    // Releases the latest Push. A Pop without a Push is counted, not fatal.
    void Pop();

    // Pushes not yet popped.
    int Depth() const { return static_cast<int>(marks.size()); }
    // Pops that had no Push to release.
    int Underflows() const { return underflows; }
    // Every Push was popped and no Pop came without a Push.
    bool Balanced() const { return marks.empty() && underflows == 0; }
    // Bytes held in chunks (for tests and benchmarks).
    std::size_t ReservedBytes() const;

private:
    struct Chunk
    {
        std::unique_ptr<unsigned char[]> raw;
        unsigned char* base = nullptr;
        std::size_t size = 0;
    };
    struct Mark
    {
        std::size_t chunk;
        std::size_t offset;
    };

    void AddChunk(std::size_t atLeast);

    std::vector<Chunk> chunks;
    std::vector<Mark> marks;
    std::size_t current = 0;   // chunk in use
    std::size_t used = 0;      // bytes used in that chunk
    int underflows = 0;
};
