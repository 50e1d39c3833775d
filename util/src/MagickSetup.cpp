/*
 * Initialises the image library and sets its resource limits on the first call only; threads
 * arriving meanwhile wait until that is done, and later calls change nothing.
 */
#include "MagickSetup.h"

#include <Magick++.h>
#include <mutex>

void PrepareMagick()
{
    static std::once_flag once;
    std::call_once(once, [] {
        Magick::InitializeMagick(nullptr);
        Magick::ResourceLimits::width(kMaxPictureSide);
        Magick::ResourceLimits::height(kMaxPictureSide);
        Magick::ResourceLimits::area(kMaxPictureArea);
        Magick::ResourceLimits::memory(256ull << 20);
        Magick::ResourceLimits::map(512ull << 20);
        Magick::ResourceLimits::disk(1ull << 30);
        Magick::ResourceLimits::listLength(64);
    });
}
