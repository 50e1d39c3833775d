/*
 * Hands out aligned memory in last-in, first-out order from a list of chunks. Push records the
 * current position before moving it and Pop goes back to the latest record, so each Pop undoes one
 * Push. Popping frees no chunk; later pushes use it again.
 */
#include "VornCore/MemStack.h"

#include <algorithm>
#include <cstdint>

namespace
{
// The mask works only while Alignment is a power of two. Were it 16, 17 would become 32 and 0
// would stay 0.
std::size_t RoundUp(std::size_t n) { return (n + MemStack::Alignment - 1) & ~(MemStack::Alignment - 1); }
} // namespace

MemStack::MemStack()
{
    AddChunk(ChunkBytes);
    marks.reserve(64);
}

MemStack::~MemStack() = default;

void MemStack::AddChunk(std::size_t atLeast)
{
    Chunk c;
    c.size = std::max(ChunkBytes, RoundUp(atLeast));
    // The extra Alignment bytes let base move up to a boundary and still leave c.size usable bytes
    // behind it.
    c.raw.reset(new unsigned char[c.size + Alignment]);
    const auto address = reinterpret_cast<std::uintptr_t>(c.raw.get());
    c.base = c.raw.get() + (RoundUp(address) - address);
    chunks.push_back(std::move(c));
}

void* MemStack::Push(int bytes)
{
    const std::size_t size = RoundUp(static_cast<std::size_t>(std::max(bytes, 0)));
    marks.push_back(Mark{current, used});
    // Move on to the first later chunk that holds the request; add one when none does.
    while (used + size > chunks[current].size)
    {
        ++current;
        used = 0;
        // The new chunk holds at least size bytes and used is 0, so the loop ends after this.
        if (current == chunks.size())
            AddChunk(size);
    }
    void* p = chunks[current].base + used;
    used += size;
    return p;
}

void MemStack::Pop()
{
    if (marks.empty())
    {
        ++underflows;
        return;
    }
    current = marks.back().chunk;
    used = marks.back().offset;
    marks.pop_back();
}

std::size_t MemStack::ReservedBytes() const
{
    std::size_t total = 0;
    for (const Chunk& c : chunks)
        total += c.size;
    return total;
}
