#pragma once

#include <cstdint>

// Counter-based hashing for the shader's patterns (stars, cloud cover,
// ring bands): the same input gives the same bits on every thread, with no
// shared state.
namespace ShadingHash
{
inline std::uint64_t Mix(std::uint64_t x)
{
    x ^= x >> 33;
    x *= 0xff51afd7ed558ccdULL;
    x ^= x >> 33;
    x *= 0xc4ceb9fe1a85ec53ULL;
    x ^= x >> 33;
    return x;
}

inline std::uint64_t Of(std::int64_t a, std::int64_t b, std::int64_t c, std::uint64_t seed)
{
    std::uint64_t h = Mix(seed ^ static_cast<std::uint64_t>(a));
    h = Mix(h ^ static_cast<std::uint64_t>(b));
    return Mix(h ^ static_cast<std::uint64_t>(c));
}

// 0 <= value < 1 from the top 53 bits.
inline double Unit(std::uint64_t h) { return static_cast<double>(h >> 11) * (1.0 / 9007199254740992.0); }
} // namespace ShadingHash
