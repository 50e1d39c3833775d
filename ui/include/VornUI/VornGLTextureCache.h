#pragma once

#include "VornUI/CGLImage.h"
#include "VornUI/VornImageCache.h"

class BitmapA;

// Per-state OpenGL textures. The sizes it reports are the images', not the
// textures'. Owned textures go with Clear and the destructor, so both need
// the OpenGL context current.
class VornGLTextureCache : public VornImageCache<CGLImage>
{
public:
    VornGLTextureCache();
    ~VornGLTextureCache() override;

    // Uploads the image into a texture the cache owns under the state;
    // false for a null image.
    virtual bool CopyConvertImage(VORNIMAGETYPE state, const BitmapA* image);

protected:
    int GetImageWidth(const CGLImage* image) const override;
    int GetImageHeight(const CGLImage* image) const override;
};
