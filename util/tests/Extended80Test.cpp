/*
 * Checks Extended80 against three independent sources: hand-written byte fixtures, the x87 unit's
 * own long double layout, and the frexp/ldexp code in Extended80Reference. Results are mostly
 * compared as raw bits, so a wrong zero sign or a last-bit rounding difference counts as a
 * failure. The random tests use fixed seeds, so a failing input comes up again on the next run
 * with the same library.
 */
#include "VornUtil/Extended80.h"

#include "Extended80Reference.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <vector>

namespace
{
// Comparing bit patterns tells 0.0 from -0.0, which == treats as equal. memcpy is used because
// reading a double through an integer pointer is undefined behaviour.
std::uint64_t Bits(double d)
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

struct Fixture
{
    double value;
    Extended80::Bytes bytes;
};

const double kInf = std::numeric_limits<double>::infinity();
const double kMinSubnormal = std::numeric_limits<double>::denorm_min();

// The exponent field is the power of two plus 16383. For -2.5 = -1.25 * 2^1 that is 0x4000, or
// 0xC000 with the sign, and 1.25 gives the mantissa byte 0xA0. The smallest subnormal, 2^-1074,
// becomes 15309 (0x3BCD) with a normalised mantissa.
const Fixture kFixtures[] = {
    {1.0, {0x3F, 0xFF, 0x80, 0, 0, 0, 0, 0, 0, 0}},
    {2.0, {0x40, 0x00, 0x80, 0, 0, 0, 0, 0, 0, 0}},
    {0.5, {0x3F, 0xFE, 0x80, 0, 0, 0, 0, 0, 0, 0}},
    {-2.5, {0xC0, 0x00, 0xA0, 0, 0, 0, 0, 0, 0, 0}},
    {100.0, {0x40, 0x05, 0xC8, 0, 0, 0, 0, 0, 0, 0}},
    {0.1, {0x3F, 0xFB, 0xCC, 0xCC, 0xCC, 0xCC, 0xCC, 0xCC, 0xD0, 0x00}},
    {kInf, {0x7F, 0xFF, 0, 0, 0, 0, 0, 0, 0, 0}},
    {-kInf, {0xFF, 0xFF, 0, 0, 0, 0, 0, 0, 0, 0}},
    {kMinSubnormal, {0x3B, 0xCD, 0x80, 0, 0, 0, 0, 0, 0, 0}},
    {0.0, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
};
}

TEST(Extended80, FixturesEncodeAndDecodeExactly)
{
    for (const Fixture& f : kFixtures)
    {
        SCOPED_TRACE(f.value);
        EXPECT_EQ(Extended80::Encode(f.value), f.bytes);
        EXPECT_EQ(Bits(Extended80::Decode(f.bytes)), Bits(f.value));
    }
}

TEST(Extended80, ZerosAndNaNWriteTenZeroBytes)
{
    const Extended80::Bytes zero{};
    // Encoding drops the sign of negative zero, yet Decode honours a sign bit on a zero pattern,
    // as the last check shows.
    EXPECT_EQ(Extended80::Encode(-0.0), zero);
    EXPECT_EQ(Extended80::Encode(std::nan("")), zero);
    EXPECT_EQ(Bits(Extended80::Decode(zero)), Bits(0.0));

    const Extended80::Bytes negativeZero{0x80, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(Bits(Extended80::Decode(negativeZero)), Bits(-0.0));
}

TEST(Extended80, MaximumExponentReadsAsInfinityWhateverTheMantissa)
{
    EXPECT_EQ(Extended80::Decode({0x7F, 0xFF, 0xC0, 0, 0, 0, 0, 0, 0, 1}), kInf);
    EXPECT_EQ(Extended80::Decode({0xFF, 0xFF, 0x12, 0x34, 0, 0, 0, 0, 0, 0}), -kInf);
}

TEST(Extended80, ValuesBeyondTheDoubleRangeSaturate)
{
    // 2^16000 and 2^-16000 exist in the 80-bit form only.
    EXPECT_EQ(Extended80::Decode({0x7E, 0x7F, 0x80, 0, 0, 0, 0, 0, 0, 0}), kInf);
    EXPECT_EQ(Bits(Extended80::Decode({0x01, 0x7F, 0x80, 0, 0, 0, 0, 0, 0, 0})), Bits(0.0));
}

// Random finite doubles, a quarter of them subnormal, survive the round trip
// bit for bit. On x86-64 the x87 unit's own 80-bit form of each value, read
// from long double memory and reversed, is an independent oracle.
TEST(Extended80, RandomFiniteDoublesRoundTripBitForBit)
{
    std::mt19937_64 rng(20240613);
    int checked = 0;
    while (checked < 100000)
    {
        std::uint64_t bits = rng();
        // The mask clears the 11 exponent bits and keeps the sign and fraction, which leaves a
        // subnormal or, rarely, a zero.
        if (checked % 4 == 0)
            bits &= 0x800FFFFFFFFFFFFFull;
        const double x = FromBits(bits);
        // Infinities and NaN are redrawn without being counted, so the loop still checks 100000
        // finite values.
        if (!std::isfinite(x))
            continue;
        ++checked;

        const Extended80::Bytes b = Extended80::Encode(x);
        const double back = Extended80::Decode(b);
        // Negative zero comes back as positive zero, so zeros are compared by value and not by
        // bits.
        if (x == 0.0)
            ASSERT_EQ(back, 0.0);
        else
            ASSERT_EQ(Bits(back), bits) << x;

#if defined(__x86_64__) && LDBL_MANT_DIG == 64
        if (x != 0.0)
        {
            // Widening a double to long double is exact. The x87 form is little-endian in memory
            // and fills the first ten bytes; the rest is padding, so only bytes 9 down to 0 are
            // copied. Zeros are skipped because x87 keeps the sign of -0.0.
            const long double wide = x;
            unsigned char memory[sizeof(long double)] = {};
            std::memcpy(memory, &wide, sizeof wide);
            Extended80::Bytes reversed;
            for (int i = 0; i < 10; ++i)
                reversed[i] = memory[9 - i];
            ASSERT_EQ(b, reversed) << x;
        }
#endif
    }
}

// The bit-field form writes and reads exactly what the frexp/ldexp form did:
// every kind of double, and ten-byte patterns no double writes (exponents
// beyond the double range, unnormalised mantissas, bits a double cannot hold).
TEST(Extended80, MatchesTheFirstFormOnEveryKindOfInput)
{
    const double kNaN = std::numeric_limits<double>::quiet_NaN();
    std::vector<double> doubles = {0.0, -0.0, kInf, -kInf, kNaN, -kNaN,
                                   std::numeric_limits<double>::signaling_NaN(), kMinSubnormal, -kMinSubnormal,
                                   DBL_MIN, -DBL_MIN, DBL_MAX, -DBL_MAX, FromBits(0x000FFFFFFFFFFFFFull),
                                   FromBits(0x7FF0000000000001ull), FromBits(0xFFFFFFFFFFFFFFFFull)};
    std::mt19937_64 rng(77);
    for (int i = 0; i < 400000; ++i)
    {
        const std::uint64_t bits = rng();
        doubles.push_back(FromBits(bits));
        doubles.push_back(FromBits(bits & 0x800FFFFFFFFFFFFFull));   // subnormal
    }
    for (const double x : doubles)
    {
        // The reference bytes are the input to both decoders, so the second check compares
        // decoding alone.
        const Extended80::Bytes expected = Extended80Reference::Encode(x);
        ASSERT_EQ(expected, Extended80::Encode(x)) << std::hexfloat << x;
        ASSERT_EQ(Bits(Extended80Reference::Decode(expected)), Bits(Extended80::Decode(expected)))
            << std::hexfloat << x;
    }

    for (int i = 0; i < 800000; ++i)
    {
        std::uint64_t mantissa = rng();
        const std::uint64_t pick = rng();
        const unsigned sign = (pick >> 20 & 1) << 15;
        // Anywhere, then near the double's subnormal, normal and overflow edges.
        const unsigned edges[4] = {static_cast<unsigned>(pick & 0x7FFF), 15280 + unsigned(pick % 200),
                                   15229 + unsigned(pick % 200), 17366 + unsigned(pick % 80)};
        // With a normalised mantissa, doubles start at exponent 15309, become normal at 15361 and
        // end at 17406. The second and third ranges each span the first two limits, and the
        // fourth, 17366 to 17445, spans the last.
        const unsigned exponent = edges[i % 4] | sign;
        // Clearing the low 11 bits leaves 53, so a normalised mantissa in the normal range needs
        // no rounding.
        if (i % 8 == 5)
            mantissa &= ~0x7FFull;
        // These rounds fall on the overflow range, as i % 4 is 3. At exponent 17407 a set top bit
        // means at least 2^1024, while a cleared one puts the value below that.
        if (i % 16 == 7)
            mantissa &= ~(1ull << 63);
        // Shifting by 0 to 63 adds leading zeros, so the true magnitude can lie far below what the
        // exponent suggests.
        if (i % 32 == 9)
            mantissa >>= (pick >> 30) % 64;
        Extended80::Bytes b;
        b[0] = static_cast<unsigned char>(exponent >> 8);
        b[1] = static_cast<unsigned char>(exponent);
        // The highest mantissa byte goes first: k = 0 shifts by 56 into b[2], and k = 7 shifts by
        // 0 into b[9].
        for (int k = 0; k < 8; ++k)
            b[2 + k] = static_cast<unsigned char>(mantissa >> (56 - 8 * k));
        ASSERT_EQ(Bits(Extended80Reference::Decode(b)), Bits(Extended80::Decode(b)))
            << exponent << " " << mantissa;
    }
}
