#pragma once

// Payload of the int-valued hints; a second base beside the hint class.
struct IntValMessage
{
    IntValMessage() = default;
    explicit IntValMessage(int v) : value(v) {}

    int value = 0;
};
