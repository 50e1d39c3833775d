/*
 * Binds the per-state image cache to wxImage by overriding the two size queries it draws on.
 */
#pragma once

#include "VornUI/VornImageCache.h"

#include <wx/image.h>

// Per-state wxImage images.
class VornwxImageCache : public VornImageCache<wxImage>
{
public:
    VornwxImageCache();
    ~VornwxImageCache() override;

protected:
    int GetImageWidth(const wxImage* image) const override;
    int GetImageHeight(const wxImage* image) const override;
};
