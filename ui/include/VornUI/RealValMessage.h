#pragma once

// Payload of the real-valued hints; a second base beside the hint class.
struct RealValMessage
{
    RealValMessage() = default;
    explicit RealValMessage(double v) : value(v) {}

    double value = 0.0;
};
