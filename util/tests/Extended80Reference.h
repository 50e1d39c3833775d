/*
 * Converts between a double and ten big-endian bytes: a sign bit with a 15-bit exponent, then a
 * 64-bit mantissa whose top bit is explicit. Encode splits the value with frexp and cuts the
 * fraction into two 32-bit words; Decode scales those words back with ldexp and adds them.
 */
#pragma once

// The 10-byte form as it was first written, from frexp and ldexp, kept as the
// oracle the bit-field form must match byte for byte.

#include <cmath>
#include <cstdint>

#include "VornUtil/Extended80.h"

namespace Extended80Reference
{
namespace detail
{
inline void PutBigEndian32(unsigned char* out, std::uint32_t v)
{
    out[0] = static_cast<unsigned char>(v >> 24);
    out[1] = static_cast<unsigned char>(v >> 16);
    out[2] = static_cast<unsigned char>(v >> 8);
    out[3] = static_cast<unsigned char>(v);
}

inline std::uint32_t GetBigEndian32(const unsigned char* in)
{
    return std::uint32_t(in[0]) << 24 | std::uint32_t(in[1]) << 16 | std::uint32_t(in[2]) << 8 |
           std::uint32_t(in[3]);
}
}

inline Extended80::Bytes Encode(double x)
{
    Extended80::Bytes out{};
    unsigned sign = 0;
    if (x < 0)
    {
        sign = 0x8000;
        x = -x;
    }
    // Negative zero is not below 0, so its sign was never recorded, and both zeros and NaN give
    // ten zero bytes.
    if (x == 0 || std::isnan(x))
        return out;

    int e = 0;
    double m = std::frexp(x, &e);
    unsigned expo;
    std::uint32_t hi = 0;
    std::uint32_t lo = 0;
    if (std::isinf(x) || e > 16384 || !(m < 1))
    {
        expo = sign | 0x7FFF;
    }
    else
    {
        // frexp yields m in [0.5, 1), one power of two below the 1.x form, hence 16382 and not
        // 16383. For 100.0, m is 0.78125 and e is 7, giving 16389 (0x4005) and a high word of
        // 0xC8000000.
        int biased = e + 16382;
        if (biased < 0)
        {
            m = std::ldexp(m, biased);
            biased = 0;
        }
        expo = sign | static_cast<unsigned>(biased);
        // m has at most 53 significant bits, so both words are exact.
        const double top = std::ldexp(m, 32);
        hi = static_cast<std::uint32_t>(std::floor(top));
        lo = static_cast<std::uint32_t>(std::floor(std::ldexp(top - hi, 32)));
    }
    out[0] = static_cast<unsigned char>(expo >> 8);
    out[1] = static_cast<unsigned char>(expo & 0xFF);
    detail::PutBigEndian32(&out[2], hi);
    detail::PutBigEndian32(&out[6], lo);
    return out;
}

inline double Decode(const Extended80::Bytes& b)
{
    const int expo = (b[0] & 0x7F) << 8 | b[1];
    const std::uint32_t hi = detail::GetBigEndian32(&b[2]);
    const std::uint32_t lo = detail::GetBigEndian32(&b[6]);
    double value;
    // A maximum exponent reads as infinity whatever the mantissa, so no input decodes to NaN.
    if (expo == 0 && hi == 0 && lo == 0)
        value = 0.0;
    else if (expo == 0x7FFF)
        value = HUGE_VAL;
    else
        value = std::ldexp(static_cast<double>(hi), expo - 16414) +
                std::ldexp(static_cast<double>(lo), expo - 16446);
    return (b[0] & 0x80) ? -value : value;
}
} // namespace Extended80Reference
