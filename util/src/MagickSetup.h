#ifndef VORNUTIL_MAGICKSETUP_H
#define VORNUTIL_MAGICKSETUP_H

#include <cstdint>

// The largest picture the image library is allowed to decode.
constexpr std::uint64_t kMaxPictureSide = 16384;
constexpr std::uint64_t kMaxPictureArea = 128ull * 1000 * 1000;

// Starts the image library once and caps what one picture may cost, so a
// hostile header cannot make it allocate without bound.
void PrepareMagick();

#endif
