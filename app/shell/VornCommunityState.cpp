/*
 * Builds a community page in one pass: the picture is blended over the background, the result
 * becomes the page's bitmap, and the buttons are made from that same image. Derived pages only
 * supply file names and button places, and answer the ids in their own OnButton.
 */
#include "shell/VornCommunityState.h"

#include <wx/bitmap.h>
#include <wx/image.h>

#include "VornUI/RasterBlit.h"
#include "VornUI/VornwxBitmapCache.h"
#include "shell/BaseStartUpButton.h"
#include "shell/StartupScreenImages.h"

namespace
{
constexpr int ButtonWidth = 150;
constexpr int ButtonHeight = 40;
} // namespace

VornCommunityState::VornCommunityState(VornStartUpScreenDialog* owner, const wxImage& splash,
                                       const std::string& picture, const std::string& mask,
                                       const std::vector<ButtonPlace>& places)
    : BaseStateClass(owner)
{
    const std::unique_ptr<wxImage> overlay = LoadImageAsset(picture);
    const std::unique_ptr<wxImage> alpha = LoadImageAsset(mask);
    std::unique_ptr<wxImage> page = DoWholeAlphaBlitThing(&splash, overlay.get(), alpha.get(), false);
    // A picture or mask that is missing or of another size leaves the plain
    // background, so the buttons still have a page under them.
    if (page == nullptr)
        page = std::make_unique<wxImage>(splash.IsOk() ? splash.Copy() : wxImage(720, 540));
    SetBitmap(std::make_unique<wxBitmap>(*page));
    // Button images are made from the blended page at the button's own place, so the page must be
    // finished before this loop.
    for (const ButtonPlace& place : places)
        AddButton(MakeStartupButton(
            this, place.id, MakeStartupButtonImages(*page, place.x, place.y, place.caption, ButtonWidth, ButtonHeight),
            place.x, place.y));
}

VornCommunityState::~VornCommunityState() = default;
