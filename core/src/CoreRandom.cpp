#include "VornCore/CoreRandom.h"

#include <cstdint>

namespace
{
constexpr std::uint64_t Multiplier = 0x5DEECE66Dull;
constexpr std::uint64_t Increment = 0xBull;
constexpr std::uint64_t Mask = (std::uint64_t(1) << 48) - 1;

std::uint64_t state = 0x1234ABCD330Eull;
} // namespace

float vorndrand48()
{
    state = (Multiplier * state + Increment) & Mask;
    // The top 24 bits fit a float exactly, so the result never rounds up to 1.
    return static_cast<float>(state >> 24) * (1.0f / 16777216.0f);
}

void vornsrand48(long seed)
{
    state = ((static_cast<std::uint64_t>(static_cast<std::uint32_t>(seed)) << 16) | 0x330Eull) & Mask;
}
