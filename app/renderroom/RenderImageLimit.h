#pragma once

#include <string>

// The largest picture a render may have: each side within the renderer's
// reach, and the whole image (three bytes a pixel) within what a Bitmap
// holds. Render settings, render jobs read from files and the queues check
// sizes against it before anything is allocated.
class RenderImageLimit
{
public:
    static constexpr int BytesPerPixel = 3;

    static int MaxSide();
    // The most pixels an image may have in all.
    static long long MaxPixels();
    static bool Fits(int width, int height);
    // Empty when the size fits, else a sentence saying why it cannot be
    // rendered.
    static std::string Problem(int width, int height);
};
