/*
 * Points at a bitmap that it may or may not own and builds a mipmap for it on first request. Reset
 * and Clear drop the old mipmap along with the old bitmap.
 */
#include "VornUtil/BitmapHolder.h"

BitmapHolder::BitmapHolder(const Bitmap* bitmap, bool owned)
{
    Reset(bitmap, owned);
}

BitmapHolder::~BitmapHolder() = default;

void BitmapHolder::Reset(const Bitmap* bitmap, bool owned)
{
    // Holding the same bitmap again must not delete it on the way.
    std::unique_ptr<const Bitmap> same;
    if (bitmap && bitmap == owned_.get())
        same = std::move(owned_);
    Clear();
    if (!bitmap)
        return;
    bitmap_ = bitmap;
    if (!owned)
    {
        // Gives up ownership without deleting, since bitmap_ still points at it.
        same.release();
        return;
    }
    owned_ = same ? std::move(same) : std::unique_ptr<const Bitmap>(bitmap);
}

const BitmapMipmap* BitmapHolder::GetMipMap() const
{
    if (!bitmap_)
        return nullptr;
    if (!mipmap_)
        mipmap_ = std::make_unique<BitmapMipmap>(bitmap_);
    return mipmap_.get();
}

void BitmapHolder::Clear()
{
    // The mipmap points into the bitmap, so it goes first.
    mipmap_.reset();
    owned_.reset();
    bitmap_ = nullptr;
}
