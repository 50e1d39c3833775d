/*
 * Decides whether a picture size can be rendered and puts a refusal into words. Fits is the
 * deciding test, joining the renderer's side limit with Bitmap's own capacity check. Problem runs
 * it first and then narrows down which part failed, while MaxPixels probes the same capacity check
 * to find the number to show.
 */
#include "renderroom/RenderImageLimit.h"

#include <cmath>
#include <limits>

#include "VornCore/Renderer.h"
#include "VornUtil/Bitmap.h"

int RenderImageLimit::MaxSide() { return Renderer::MaxImageSide; }

long long RenderImageLimit::MaxPixels()
{
    // The largest single row Bitmap holds: its pixel count is the limit.
    int low = 1;
    int high = std::numeric_limits<int>::max();
    // A binary search that relies on CanHold staying false for every width above the first it
    // refuses. A width of 1 is taken to fit without a test.
    while (low < high)
    {
        // The added 1 keeps the search moving: with low 4 and high 5 it tries 5, where 4 would
        // repeat forever. Halving the difference avoids the overflow that adding low and high
        // could cause.
        const int middle = low + (high - low) / 2 + 1;
        if (Bitmap::CanHold(middle, 1, BytesPerPixel))
            low = middle;
        else
            high = middle - 1;
    }
    return low;
}

bool RenderImageLimit::Fits(int width, int height)
{
    return width >= 1 && height >= 1 && width <= MaxSide() && height <= MaxSide() &&
           Bitmap::CanHold(width, height, BytesPerPixel);
}

std::string RenderImageLimit::Problem(int width, int height)
{
    if (Fits(width, height))
        return "";
    const std::string size = std::to_string(width) + " x " + std::to_string(height) + " pixels";
    if (width < 1 || height < 1)
        return "An image of " + size + " has no pixels to render.";
    if (width > MaxSide() || height > MaxSide())
        return "An image of " + size + " is too large: each side can be at most " + std::to_string(MaxSide()) +
               " pixels.";
    // With empty and overlong sides dealt with, only the total is left as the reason. The root is
    // cut to a whole number so the example stays within the limit: 1000 pixels would give 31 x 31,
    // or 961.
    const long long side = static_cast<long long>(std::sqrt(static_cast<double>(MaxPixels())));
    return "An image of " + size + " is more than the program can hold: an image can have at most " +
           std::to_string(MaxPixels()) + " pixels in all (" + std::to_string(side) + " x " + std::to_string(side) +
           ", for example).";
}
