/*
 * Exercises a stack of memory blocks in which Push hands out storage aligned to 32 bytes and Pop
 * gives back the latest block. Each test pairs its pushes with pops on a stack of its own, except
 * the last, which pops once too often to show that Balanced reports it.
 */
#include <cstdint>
#include <cstring>
#include <new>
#include <string>

#include <gtest/gtest.h>

#include "VornCore/MemStack.h"
#include "VornUtil/Vec4d.h"

namespace
{
bool Aligned(const void* p) { return reinterpret_cast<std::uintptr_t>(p) % 32 == 0; }
} // namespace

TEST(MemStack, PushesAreAlignedDisjointAndReusedAfterPop)
{
    MemStack s;
    void* a = s.Push(8);
    void* b = s.Push(3 * 32 + 1);
    void* c = s.Push(0);
    EXPECT_TRUE(Aligned(a));
    EXPECT_TRUE(Aligned(b));
    EXPECT_TRUE(Aligned(c));
    EXPECT_GE(static_cast<char*>(b) - static_cast<char*>(a), 8);
    EXPECT_GE(static_cast<char*>(c) - static_cast<char*>(b), 97);
    EXPECT_EQ(s.Depth(), 3);
    s.Pop();
    s.Pop();
    // With c and b popped the top is back just past a, so 16 bytes land where the 97 did.
    EXPECT_EQ(s.Push(16), b) << "last in, first out";
    s.Pop();
    s.Pop();
    EXPECT_TRUE(s.Balanced());
}

TEST(MemStack, GrowsInChunksAndKeepsEarlierBlocksIntact)
{
    MemStack s;
    // Two of these need ChunkBytes + 128 bytes, so they cannot share one chunk.
    const int big = static_cast<int>(MemStack::ChunkBytes) / 2 + 64;
    auto* first = static_cast<unsigned char*>(s.Push(big));
    std::memset(first, 0xAB, static_cast<std::size_t>(big));
    auto* second = static_cast<unsigned char*>(s.Push(big));
    auto* huge = static_cast<unsigned char*>(s.Push(static_cast<int>(3 * MemStack::ChunkBytes)));
    EXPECT_TRUE(Aligned(second));
    EXPECT_TRUE(Aligned(huge));
    std::memset(second, 0xCD, static_cast<std::size_t>(big));
    std::memset(huge, 0xEF, 3 * MemStack::ChunkBytes);
    EXPECT_EQ(first[big - 1], 0xAB);
    EXPECT_EQ(second[0], 0xCD);
    const std::size_t reserved = s.ReservedBytes();
    EXPECT_GE(reserved, 4 * MemStack::ChunkBytes);
    s.Pop();
    s.Pop();
    s.Pop();
    s.Push(big);
    s.Push(big);
    s.Pop();
    s.Pop();
    EXPECT_EQ(s.ReservedBytes(), reserved) << "chunks are kept for reuse";
    EXPECT_TRUE(s.Balanced());
}

TEST(MemStack, HoldsVectorsAndStrings)
{
    MemStack s;
    const int n = 64 * 64;
    auto* v = static_cast<Vec4d*>(s.Push(n * static_cast<int>(sizeof(Vec4d))));
    for (int i = 0; i < n; ++i)
        v[i] = Vec4d(i, i, i, i);
    auto* texts = static_cast<std::string*>(s.Push(4 * static_cast<int>(sizeof(std::string))));
    // Push returns raw memory and Pop knows no types, so the strings are constructed in place and
    // destroyed by hand before their block is popped.
    for (int i = 0; i < 4; ++i)
        new (&texts[i]) std::string(100, 'x');
    EXPECT_EQ(v[n - 1].w, n - 1);
    for (int i = 0; i < 4; ++i)
        texts[i].~basic_string();
    s.Pop();
    s.Pop();
    EXPECT_TRUE(s.Balanced());
}

TEST(MemStack, UnbalancedUseIsVisible)
{
    MemStack s;
    s.Push(10);
    EXPECT_FALSE(s.Balanced());
    s.Pop();
    // This Pop finds the stack empty: it is counted, and the depth stays 0 instead of reaching -1.
    s.Pop();
    EXPECT_EQ(s.Underflows(), 1);
    EXPECT_EQ(s.Depth(), 0);
    EXPECT_FALSE(s.Balanced());
    EXPECT_NE(s.Push(-5), nullptr);
    s.Pop();
}
