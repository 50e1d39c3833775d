/*
 * Turns a bitmap into a GL image and stores it under a state, and reports image sizes with -1
 * standing for a missing image.
 */
#include "VornUI/VornGLTextureCache.h"

#include "VornUtil/BitmapA.h"

#include <memory>

VornGLTextureCache::VornGLTextureCache() = default;

VornGLTextureCache::~VornGLTextureCache() = default;

bool VornGLTextureCache::CopyConvertImage(VORNIMAGETYPE state, const BitmapA* image)
{
    if (image == nullptr || !IsValidImageState(state))
        return false;
    // Until release() hands the texture to AssignImageOwn, the unique_ptr frees it if Copy throws.
    auto texture = std::make_unique<CGLImage>();
    texture->Copy(*image);
    return AssignImageOwn(state, texture.release());
}

int VornGLTextureCache::GetImageWidth(const CGLImage* image) const
{
    return image != nullptr ? image->GetWidth() : -1;
}

int VornGLTextureCache::GetImageHeight(const CGLImage* image) const
{
    return image != nullptr ? image->GetHeight() : -1;
}
