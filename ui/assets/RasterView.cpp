/*
 * Describes bitmaps and wxImages alike as a data pointer, a size and a pixel stride, so that pixel
 * loops need not know the type. A view owns nothing and must not be used after its raster is freed
 * or created anew.
 */
#include "VornUI/RasterView.h"

#include "VornUtil/Bitmap.h"

#include <wx/image.h>

namespace
{

template <typename View, typename Raster> View BitmapView(Raster& bitmap)
{
    // Without data the default view is returned, and callers test for that with Empty().
    View view;
    if (!bitmap.GetData())
        return view;
    view.data = bitmap.GetData();
    view.width = bitmap.GetWidth();
    view.height = bitmap.GetHeight();
    view.pixelStride = static_cast<int>(bitmap.GetPixelStride());
    return view;
}

template <typename View, typename Image> View ImageView(Image& image)
{
    View view;
    if (!image.IsOk())
        return view;
    view.data = image.GetData();
    view.width = image.GetWidth();
    view.height = image.GetHeight();
    // A wxImage stores packed RGB triples and keeps any alpha in a separate plane, which the view
    // leaves out.
    view.pixelStride = 3;
    return view;
}

} // namespace

RasterView ViewOf(Bitmap& bitmap)
{
    return BitmapView<RasterView>(bitmap);
}

ConstRasterView ViewOf(const Bitmap& bitmap)
{
    return BitmapView<ConstRasterView>(bitmap);
}

RasterView ViewOf(wxImage& image)
{
    return ImageView<RasterView>(image);
}

ConstRasterView ViewOf(const wxImage& image)
{
    return ImageView<ConstRasterView>(image);
}
