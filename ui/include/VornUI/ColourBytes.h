#pragma once

#include <cmath>

// Bytes from colour channels and back. A byte is 255 x channel rounded to
// the nearest integer, keeping its low 8 bits without clamping (2.0 gives
// 254, -5/255 gives 251); a channel is byte x 1/255. Rounding, not
// truncation, so that every byte survives the way through a channel: 33 x
// 1/255 x 255 lies just below 33.

constexpr double ByteToChannelScale = 0.00392156862745098;

// The low 8 bits of the truncated value; non-finite values give 0.
inline unsigned char TruncatedByte(double value)
{
    double t = std::trunc(value);
    if (!std::isfinite(t))
        return 0;
    t = std::fmod(t, 256.0);
    if (t < 0)
        t += 256.0;
    return static_cast<unsigned char>(t);
}

// The low 8 bits of the nearest integer, halves away from zero; non-finite
// values give 0.
inline unsigned char RoundedByte(double value)
{
    return TruncatedByte(std::round(value));
}

inline unsigned char ChannelToByte(double channel)
{
    return RoundedByte(255.0 * channel);
}

inline double ByteToChannel(unsigned char byte)
{
    return byte * ByteToChannelScale;
}
