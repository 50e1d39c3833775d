#pragma once

#include <array>

// The 10-byte IEEE 754 extended-precision form in which every saved file
// stores doubles, most significant byte first. Built from the double's bit
// fields, so the bytes are the same on every host, whatever its long double is.
class Extended80
{
public:
    using Bytes = std::array<unsigned char, 10>;

    // NaN and both zeros give ten zero bytes; infinities keep their sign.
    static Bytes Encode(double x);
    // An exponent field of 0x7FFF reads as infinity whatever the mantissa.
    static double Decode(const Bytes& b);
};
