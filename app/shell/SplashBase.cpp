/*
 * Composes the start-up picture once into a bitmap and from then on paints only the message area
 * on it. Construction blends the artwork over a centred picture, saves a clean copy of the text
 * area and then prints the release text. Each new message restores that copy and draws the list
 * again from the newest line upwards, so old text never shows through. The asset manager is held
 * by reference for fonts and must outlive the object.
 */
#include "shell/SplashBase.h"

#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/image.h>

#include "VornUI/AssetManager.h"
#include "VornUI/RasterBlit.h"
#include "VornUI/TextFitting.h"
#include "services/GlobalAssets.h"
#include "shell/PickSplashImage.h"

namespace
{
// Without the artwork (or with a damaged pair) the splash is this black square.
constexpr int FallbackSide = 300;
const char* const ReleaseText = "release:  v2.0";

bool LoadArtwork(AssetManager& assets, wxImage& artwork, wxImage& alpha)
{
    return assets.LoadImageA("splash_v2.png", artwork) && assets.LoadImageA("splash_v2_alpha.png", alpha) &&
           artwork.IsOk() && alpha.IsOk() && artwork.GetSize() == alpha.GetSize();
}
} // namespace

SplashBase::SplashBase() : SplashBase(GlobalAssetManager, PickSplashImage()) {}

SplashBase::SplashBase(AssetManager& assetManager, std::unique_ptr<wxImage> picture) : assets(assetManager)
{
    BuildImage(std::move(picture));
}

SplashBase::~SplashBase() = default;

void SplashBase::BuildImage(std::unique_ptr<wxImage> picture)
{
    wxImage artwork;
    wxImage alpha;
    if (!LoadArtwork(assets, artwork, alpha))
    {
        // A new wxImage is filled with black, so artwork and mask have equal sizes here too and
        // the steps below need no special case.
        artwork = wxImage(FallbackSide, FallbackSide);
        alpha = wxImage(FallbackSide, FallbackSide);
    }
    const int width = artwork.GetWidth();
    const int height = artwork.GetHeight();
    wxImage image(width, height);
    // Centres the picture: 600 wide in artwork 1000 wide gives 500 - 300 = 200. A larger picture
    // gets a negative offset and is cropped.
    if (picture != nullptr && picture->IsOk())
        image.Paste(*picture, width / 2 - picture->GetWidth() / 2, height / 2 - picture->GetHeight() / 2);
    // White in the alpha picture is artwork, black lets the picture through.
    DoBlitImageThing(&image, &artwork, &alpha, 0, 0, true);

    composed = std::make_unique<wxBitmap>(image);
    const wxRect textArea(TextAreaX, TextAreaY, TextAreaWidth, TextAreaHeight);
    // GetSubBitmap needs a rectangle inside the bitmap. The 300-pixel fallback cannot hold x =
    // 767, so textBackground stays null and RedrawText does nothing.
    if (wxRect(0, 0, width, height).Contains(textArea))
        textBackground = std::make_unique<wxBitmap>(composed->GetSubBitmap(textArea));
    DrawRelease();
}

void SplashBase::DrawRelease()
{
    if (composed->GetWidth() <= ReleaseRight || composed->GetHeight() <= ReleaseBottom)
        return;
    wxMemoryDC dc(*composed);
    wxFont font;
    if (assets.GetFont("splash_screen_build", font))
        dc.SetFont(font);
    dc.SetTextForeground(wxColour(255, 255, 255));
    const wxSize extent = dc.GetTextExtent(ReleaseText);
    // The text is anchored at its bottom right corner, so a longer release string grows to the
    // left.
    dc.DrawText(ReleaseText, ReleaseRight - extent.x, ReleaseBottom - extent.y);
    dc.SelectObject(wxNullBitmap);
}

void SplashBase::GetSize(int* width, int* height) const
{
    *width = composed != nullptr ? composed->GetWidth() : 100;
    *height = composed != nullptr ? composed->GetHeight() : 100;
}

void SplashBase::AddText(std::string text)
{
    if (!messages.empty() && messages.back() == text)
        return;
    messages.push_back(std::move(text));
    RedrawText();
}

void SplashBase::RedrawText()
{
    if (composed == nullptr || textBackground == nullptr)
        return;
    wxMemoryDC dc(*composed);
    dc.DrawBitmap(*textBackground, TextAreaX, TextAreaY, false);
    wxFont font;
    if (assets.GetFont("splash_screen_scrolltext", font))
        dc.SetFont(font);
    dc.SetPen(wxPen(*wxWHITE, 1, wxPENSTYLE_SOLID));
    dc.SetBrush(*wxWHITE_BRUSH);
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.SetTextForeground(*wxWHITE);
    int room = TextAreaHeight;
    for (auto message = messages.rbegin(); message != messages.rend(); ++message)
    {
        const wxString line = wxString::FromUTF8(UIClipText(*message, dc.GetFont(), TextAreaWidth));
        const wxSize extent = dc.GetTextExtent(line);
        room -= extent.y;
        if (room <= 0)
            break;
        dc.DrawText(line, TextAreaX + TextAreaWidth - extent.x, TextAreaY + room);
    }
    dc.SelectObject(wxNullBitmap);
}
