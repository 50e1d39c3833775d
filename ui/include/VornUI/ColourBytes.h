#pragma once

#include <cmath>

// Bytes from colour channels and back. A byte is 255 x channel truncated
// toward zero, keeping its low 8 bits without clamping (2.0 gives 254, -5/255
// gives 251); a channel is byte x 1/255.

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

inline unsigned char ChannelToByte(double channel)
{
    return TruncatedByte(255.0 * channel);
}

inline double ByteToChannel(unsigned char byte)
{
    return byte * ByteToChannelScale;
}
