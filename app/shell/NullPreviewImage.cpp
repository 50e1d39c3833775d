/*
 * Loads the asset through the cache and returns it unchanged when it is already 150 by 150; other
 * sizes are scaled into a new square.
 */
#include "shell/NullPreviewImage.h"

#include "services/GlobalAssets.h"

#include "VornUI/AssetManager.h"
#include "VornUI/FilterFactories.h"
#include "VornUI/FilterScaling.h"

namespace
{
constexpr int PreviewSize = 150;
}

wxImage NullPreviewImage()
{
    const wxImage* cached = nullptr;
    // The load result, the pointer and the image are tested in that order before the dereference.
    wxImage source = GlobalAssetManager.LoadImageCached("LibraryNULLPreview.PNG", cached) && cached != nullptr &&
                             cached->IsOk()
                         ? *cached
                         : wxImage(10, 10);
    if (source.GetWidth() == PreviewSize && source.GetHeight() == PreviewSize)
        return source;
    wxImage fitted(PreviewSize, PreviewSize);
    auto target = CreateFilter(fitted);
    auto from = CreateFilter(source);
    ScaleKeepPrespective(target.get(), from.get());
    return fitted;
}
