#ifndef VORNUTIL_BITMAPHOLDER_H
#define VORNUTIL_BITMAPHOLDER_H

#include <memory>

#include "VornUtil/Bitmap.h"
#include "VornUtil/BitmapMipmap.h"

// An owned or borrowed bitmap with a mipmap made on the first request.
// The mipmap is not updated when the bitmap's pixels change afterwards.
class BitmapHolder
{
public:
    // A null bitmap leaves the holder empty and not owning.
    explicit BitmapHolder(const Bitmap* bitmap = nullptr, bool owned = false);
    virtual ~BitmapHolder();
    BitmapHolder(const BitmapHolder&) = delete;
    BitmapHolder& operator=(const BitmapHolder&) = delete;

    // Lets go of what is held (deleting it when owned), then holds bitmap.
    void Reset(const Bitmap* bitmap, bool owned);

    const Bitmap* GetBitmap() const { return bitmap_; }
    bool IsOwned() const { return owned_ != nullptr; }
    // Null when no bitmap is held. Not thread-safe on the first call.
    const BitmapMipmap* GetMipMap() const;

private:
    void Clear();

    std::unique_ptr<const Bitmap> owned_;
    const Bitmap* bitmap_ = nullptr;
    mutable std::unique_ptr<BitmapMipmap> mipmap_;
};

#endif
