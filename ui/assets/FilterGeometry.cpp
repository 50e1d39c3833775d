/*
 * Computes the direction of a line and gives direct access to the packed RGB bytes behind a
 * filter, where null tells callers to work pixel by pixel.
 */
#include "VornUI/FilterGeometry.h"

#include "VornUI/BasicBitmapFilter.h"
#include "VornUI/BasicwxImageFilter.h"
#include "VornUtil/Bitmap.h"

#include <wx/image.h>

#include <cmath>
#include <cstdlib>

double GetAngle(int x1, int y1, int x2, int y2)
{
    if (x2 == x1)
    {
        if (y2 == y1)
            return 0.0;
        return y2 < y1 ? 90.0 : 270.0;
    }
    if (y2 == y1)
        return x2 > x1 ? 0.0 : 180.0;
    const double dx = std::fabs(static_cast<double>(x2) - x1);
    const double dy = std::fabs(static_cast<double>(y2) - y1);
    // Here t lies between 0 and 90, as the axis directions have returned. With y pointing down,
    // angles grow counter-clockwise: from (0, 0), (1, -1) gives 45 and (1, 1) gives 315.
    const double t = std::atan(dy / dx) * 57.29577951308232;
    if (x2 > x1)
        return y2 < y1 ? t : 360.0 - t;
    return y2 < y1 ? 180.0 - t : 180.0 + t;
}

unsigned char* GetPlainRGBData(const Filter* filter)
{
    // A null filter fails both casts, as do decorators and the BitmapA adapter, whose pixels are
    // four bytes wide.
    if (const auto* bitmap = dynamic_cast<const BasicBitmapFilter*>(filter))
    {
        Bitmap* image = bitmap->GetImage();
        return image->GetNumChannels() == 3 ? image->GetData() : nullptr;
    }
    if (const auto* picture = dynamic_cast<const BasicwxImageFilter*>(filter))
    {
        const wxImage* image = picture->GetImage();
        return image->IsOk() ? image->GetData() : nullptr;
    }
    return nullptr;
}

bool IsPlainRGBFilter(const Filter* filter)
{
    return GetPlainRGBData(filter) != nullptr;
}
