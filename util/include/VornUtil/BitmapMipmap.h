#ifndef VORNUTIL_BITMAPMIPMAP_H
#define VORNUTIL_BITMAPMIPMAP_H

#include <cstddef>
#include <memory>
#include <vector>

#include "VornUtil/Bitmap.h"

// Half-size box-filtered copies of a three-channel bitmap, computed once.
// The base is borrowed: it must outlive the mipmap and keep its size.
// Level 1 (index 0) is half the base in each direction, each further level
// half the previous one; the smallest has both sides at least 2, and a base
// narrower or lower than 4 pixels has no levels.
class BitmapMipmap
{
public:
    // Throws "Memory exception" when a level cannot be allocated.
    explicit BitmapMipmap(const Bitmap* base);
    ~BitmapMipmap();
    BitmapMipmap(const BitmapMipmap&) = delete;
    BitmapMipmap& operator=(const BitmapMipmap&) = delete;

    const Bitmap* GetBase() const { return base_; }
    std::size_t GetNumLevels() const { return levels_.size(); }
    // index 0 is level 1.
    const Bitmap& GetLevel(std::size_t index) const { return *levels_.at(index); }

    // Colour (3 bytes) at texture coordinates (u, v) for a footprint of size
    // texture units; v = 1 is row 0. Blends the two levels around the
    // footprint, or samples the base when the footprint is below one base
    // texel or there are no levels. False, with black, when the finer
    // sample fails.
    bool GetColor(double u, double v, double size, unsigned char* out) const;

private:
    const Bitmap& Image(std::size_t index) const;

    const Bitmap* base_;
    std::vector<std::unique_ptr<Bitmap>> levels_;
};

#endif
