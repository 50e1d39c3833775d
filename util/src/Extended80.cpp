#include "VornUtil/Extended80.h"

#include <cstdint>
#include <cstring>

// The bytes are assembled from the double's own bit fields. Reading takes a
// shortcut for every value a double can hold exactly and, for other bit
// patterns (only other writers make them), rounds as scaling each mantissa
// word by its power of two and adding the two would.
namespace
{
constexpr int DoubleBias = 1023;
constexpr int ExtendedBias = 16383;
// Extended exponent of a double whose biased exponent field is b: b + this.
constexpr int ExponentShift = ExtendedBias - DoubleBias;   // 15360
constexpr std::uint64_t FractionMask = (std::uint64_t(1) << 52) - 1;
constexpr std::uint64_t IntegerBit = std::uint64_t(1) << 63;

std::uint64_t BitsOf(double d)
{
    std::uint64_t b;
    std::memcpy(&b, &d, sizeof b);
    return b;
}

double FromBits(std::uint64_t b)
{
    double d;
    std::memcpy(&d, &b, sizeof d);
    return d;
}

void PutBigEndian64(unsigned char* out, std::uint64_t v)
{
    for (int i = 7; i >= 0; --i, v >>= 8)
        out[i] = static_cast<unsigned char>(v);
}

std::uint64_t GetBigEndian64(const unsigned char* in)
{
    std::uint64_t v = 0;
    for (int i = 0; i < 8; ++i)
        v = v << 8 | in[i];
    return v;
}

// x * 2^n rounded once, also where the result is subnormal, overflows or
// underflows: steps that keep x normal and exact, then one final product.
double ScaleByPowerOfTwo(double x, int n)
{
    const double up = FromBits(std::uint64_t(2 * DoubleBias) << 52);                 // 2^1023
    const double down = FromBits(std::uint64_t(DoubleBias + 53 - 1022) << 52);   // 2^(53-1022)
    for (int step = 0; step < 2 && n > DoubleBias; ++step)
    {
        x *= up;
        n -= DoubleBias;
    }
    for (int step = 0; step < 2 && n < 1 - DoubleBias; ++step)
    {
        x *= down;
        n += DoubleBias - 1 - 53;
    }
    if (n > DoubleBias)
        n = DoubleBias;
    if (n < 1 - DoubleBias)
        n = 1 - DoubleBias;
    return x * FromBits(std::uint64_t(DoubleBias + n) << 52);
}

// The value of an extended number with a mantissa that a double does not
// hold exactly, or outside the double's range.
double Rounded(int exponent, std::uint64_t mantissa)
{
    const double hi = static_cast<double>(static_cast<std::uint32_t>(mantissa >> 32));
    const double lo = static_cast<double>(static_cast<std::uint32_t>(mantissa));
    return ScaleByPowerOfTwo(hi, exponent - (ExtendedBias + 31)) + ScaleByPowerOfTwo(lo, exponent - (ExtendedBias + 63));
}
} // namespace

Extended80::Bytes Extended80::Encode(double x)
{
    Bytes out{};
    const std::uint64_t bits = BitsOf(x);
    const std::uint64_t magnitude = bits & ~IntegerBit;
    const std::uint64_t infinity = std::uint64_t(2 * DoubleBias + 1) << 52;
    // Both zeros and every NaN: ten zero bytes.
    if (magnitude == 0 || magnitude > infinity)
        return out;
    const int field = static_cast<int>(magnitude >> 52);
    const std::uint64_t fraction = magnitude & FractionMask;
    unsigned exponent;
    std::uint64_t mantissa;
    if (magnitude == infinity)
    {
        exponent = 0x7FFF;
        mantissa = 0;
    }
    else if (field != 0)
    {
        exponent = static_cast<unsigned>(field + ExponentShift);
        mantissa = IntegerBit | fraction << 11;
    }
    else
    {
        // Subnormal: normalise so the integer bit is set.
        const int shift = __builtin_clzll(fraction);
        exponent = static_cast<unsigned>(ExponentShift + 1 + 11 - shift);
        mantissa = fraction << shift;
    }
    if (bits & IntegerBit)
        exponent |= 0x8000;
    out[0] = static_cast<unsigned char>(exponent >> 8);
    out[1] = static_cast<unsigned char>(exponent);
    PutBigEndian64(&out[2], mantissa);
    return out;
}

double Extended80::Decode(const Bytes& b)
{
    const int exponent = (b[0] & 0x7F) << 8 | b[1];
    const std::uint64_t mantissa = GetBigEndian64(&b[2]);
    const std::uint64_t sign = (b[0] & 0x80) ? IntegerBit : 0;
    const int field = exponent - ExponentShift;
    if (exponent == 0 && mantissa == 0)
        return FromBits(sign);
    if (exponent == 0x7FFF)
        return FromBits(sign | std::uint64_t(2 * DoubleBias + 1) << 52);
    if ((mantissa & IntegerBit) && (mantissa & 0x7FF) == 0 && field >= 1 && field <= 2 * DoubleBias)
        return FromBits(sign | std::uint64_t(field) << 52 | (mantissa << 1) >> 12);
    // A subnormal double, when no set bit falls off.
    const int drop = 1 + 11 - field;
    if (field <= 0 && drop < 64 && (mantissa & IntegerBit) && (mantissa & ((std::uint64_t(1) << drop) - 1)) == 0)
        return FromBits(sign | mantissa >> drop);
    const double value = Rounded(exponent, mantissa);
    return sign ? -value : value;
}
