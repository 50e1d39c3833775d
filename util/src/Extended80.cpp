#include "VornUtil/Extended80.h"

#include <cmath>
#include <cstdint>

namespace
{
void PutBigEndian32(unsigned char* out, std::uint32_t v)
{
    out[0] = static_cast<unsigned char>(v >> 24);
    out[1] = static_cast<unsigned char>(v >> 16);
    out[2] = static_cast<unsigned char>(v >> 8);
    out[3] = static_cast<unsigned char>(v);
}

std::uint32_t GetBigEndian32(const unsigned char* in)
{
    return std::uint32_t(in[0]) << 24 | std::uint32_t(in[1]) << 16 | std::uint32_t(in[2]) << 8 |
           std::uint32_t(in[3]);
}
}

Extended80::Bytes Extended80::Encode(double x)
{
    Bytes out{};
    unsigned sign = 0;
    if (x < 0)
    {
        sign = 0x8000;
        x = -x;
    }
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
    PutBigEndian32(&out[2], hi);
    PutBigEndian32(&out[6], lo);
    return out;
}

double Extended80::Decode(const Bytes& b)
{
    const int expo = (b[0] & 0x7F) << 8 | b[1];
    const std::uint32_t hi = GetBigEndian32(&b[2]);
    const std::uint32_t lo = GetBigEndian32(&b[6]);
    double value;
    if (expo == 0 && hi == 0 && lo == 0)
        value = 0.0;
    else if (expo == 0x7FFF)
        value = HUGE_VAL;
    else
        value = std::ldexp(static_cast<double>(hi), expo - 16414) +
                std::ldexp(static_cast<double>(lo), expo - 16446);
    return (b[0] & 0x80) ? -value : value;
}
