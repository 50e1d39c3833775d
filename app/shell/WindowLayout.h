#pragma once

#include <cstdint>

// The frame and view geometry a mode manager reads and wants.
struct WindowLayout
{
    std::int32_t valid = 0;
    std::int32_t frameX = 0, frameY = 0, frameWidth = 0, frameHeight = 0;
    std::int32_t frameStyle = 0;
    std::int32_t clientExists = 0;
    std::int32_t clientX = 0, clientY = 0, clientWidth = 0, clientHeight = 0;
    std::int32_t viewExists = 0;
    std::int32_t viewX = 0, viewY = 0, viewWidth = 0, viewHeight = 0;
    bool maximized = false;
};

// Whether two layouts differ in anything but the maximized flag.
bool WindowLayoutDiffers(const WindowLayout& a, const WindowLayout& b);
