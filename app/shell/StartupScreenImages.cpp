/*
 * Builds the bitmaps of the start-up pages by cutting regions out of the page picture, tinting
 * them and drawing text on top. The filters form a chain over the source image, and Blit pulls the
 * pixels through it into a new image. Positions are page coordinates while pictures are cut;
 * StartupPageX and StartupPageY are added only when a button is created. Button image sets are
 * made first, because the button functions take their size from the set.
 */
#include "shell/StartupScreenImages.h"

#include <sstream>
#include <vector>

#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/image.h>

#include "VornUI/AlphaTintFilter.h"
#include "VornUI/AssetManager.h"
#include "VornUI/BasicwxImageFilter.h"
#include "VornUI/CropFilter.h"
#include "VornUI/FilterDrawing.h"
#include "VornUI/RasterBlit.h"
#include "VornUI/TextFitting.h"
#include "VornUI/VornwxBitmapCache.h"
#include "VornUtil/Color.h"
#include "services/GlobalAssets.h"
#include "shell/SideTextButton.h"

namespace
{
const char* const ButtonFont = "bui_blender_label";
constexpr int SideWidth = 260;
constexpr int SideHeight = 100;
constexpr int SideCorner = 40;

// Falls back to the normal GUI font, so callers always have a font to measure and draw with.
wxFont FontAsset(const std::string& name)
{
    wxFont font;
    if (!GlobalAssetManager.GetFont(name, font))
        font = *wxNORMAL_FONT;
    return font;
}

// Takes over the image and draws the caption at (x, y) within it, not on the page.
std::unique_ptr<wxBitmap> CaptionedBitmap(std::unique_ptr<wxImage> image, const std::string& caption, int x, int y)
{
    auto bitmap = std::make_unique<wxBitmap>(*image);
    wxMemoryDC dc(*bitmap);
    dc.SetFont(FontAsset(ButtonFont));
    dc.SetTextForeground(*wxWHITE);
    dc.DrawText(wxString::FromUTF8(caption), x, y);
    // The bitmap is released from the DC before it is handed on, since it should not be used
    // elsewhere while selected.
    dc.SelectObject(wxNullBitmap);
    return bitmap;
}
} // namespace

std::unique_ptr<wxImage> LoadImageAsset(const std::string& name)
{
    auto image = std::make_unique<wxImage>();
    GlobalAssetManager.LoadImageA(name.c_str(), *image);
    return image;
}

void BlendPictureInto(wxImage& target, const std::string& picture, const std::string& mask, int x, int y)
{
    const std::unique_ptr<wxImage> source = LoadImageAsset(picture);
    const std::unique_ptr<wxImage> alpha = LoadImageAsset(mask);
    // With false, black in the mask shows the picture; the splash passes true, where white does.
    DoBlitImageThing(&target, source.get(), alpha.get(), x, y, false);
}

std::unique_ptr<wxImage> TintRegion(wxImage* source, int x, int y, int width, int height, const Color& colour,
                                    double amount)
{
    if (source == nullptr || width <= 0 || height <= 0)
        return nullptr;
    BasicwxImageFilter whole(*source);
    // The crop bounds are inclusive, hence the -1: x = 10 with width 50 covers columns 10 to 59.
    CropFilter region(whole, x, y, x + width - 1, y + height - 1);
    AlphaTintFilter tinted(region, amount, colour);
    auto out = std::make_unique<wxImage>(width, height);
    BasicwxImageFilter target(*out);
    Blit(target, tinted, 0, 0);
    return out;
}

// Cuts the same region three times, so the states differ only in tint and the caption does not
// move between them. The caption is measured in the font CaptionedBitmap draws with; the two must
// stay the same for it to be centred.
std::unique_ptr<VornwxBitmapCache> MakeStartupButtonImages(wxImage& page, int x, int y, const std::string& caption,
                                                           int width, int height)
{
    const wxSize text = UITextExtent(FontAsset(ButtonFont), wxString::FromUTF8(caption));
    // Centres with rounding: width 120 and text 51 wide give 60 - 25.5 + 0.5 = 35.
    const int x0 = static_cast<int>(width / 2.0 - text.x / 2.0 + 0.5);
    const int y0 = static_cast<int>(height / 2.0 - text.y / 2.0 + 0.5);
    auto normal = TintRegion(&page, x, y, width, height, Color(0.8, 0.8, 0.8), 0.7);
    auto hover = TintRegion(&page, x, y, width, height, Color(1.0, 0.0, 0.0), 0.5);
    auto pressed = TintRegion(&page, x, y, width, height, Color(1.0, 0.0, 0.0), 0.6);
    // All three regions have the same size, so they are null together and testing one is enough.
    // An empty size yields a set without images.
    if (normal == nullptr)
        return std::make_unique<VornwxBitmapCache>();
    return MakeStartupButtonCache(CaptionedBitmap(std::move(normal), caption, x0, y0),
                                  CaptionedBitmap(std::move(hover), caption, x0, y0),
                                  CaptionedBitmap(std::move(pressed), caption, x0, y0));
}

std::unique_ptr<VornwxBitmapCache> MakeStartupButtonCache(std::unique_ptr<wxBitmap> normal,
                                                          std::unique_ptr<wxBitmap> hover,
                                                          std::unique_ptr<wxBitmap> pressed)
{
    auto cache = std::make_unique<VornwxBitmapCache>();
    // release() gives up ownership here, so the set is answerable for the bitmaps from this point
    // on.
    cache->AssignImageOwn(VORNIMAGE_OFF, normal.release());
    cache->AssignImageOwn(VORNIMAGE_OFF_MOUSE_OVER, hover.release());
    cache->AssignImageOwn(VORNIMAGE_OFF_DOWN, pressed.release());
    return cache;
}

std::unique_ptr<BaseStartUpButton> MakeStartupButton(BaseStateClass* page, int id,
                                                     std::unique_ptr<VornwxBitmapCache> images, int x, int y)
{
    // The size is read before the call because std::move(images) is an argument of it, and a
    // moved-from unique_ptr is null.
    const int width = images->GetWidth();
    const int height = images->GetHeight();
    return std::make_unique<BaseStartUpButton>(page, id, std::move(images), x + StartupPageX, y + StartupPageY, width,
                                               height);
}

std::unique_ptr<wxBitmap> ComposeStartupBitmap(wxImage& source, int x, int y, int width, int height,
                                               int cornerWidth, int cornerHeight, const Color& tint, double amount,
                                               const Color& textColour, const std::string& font,
                                               const std::string& text)
{
    BasicwxImageFilter whole(source);
    CropFilter region(whole, x, y, x + width - 1, y + height - 1);
    AlphaTintFilter tinted(region, amount, tint);

    wxImage image(width, height);
    BasicwxImageFilter target(image);
    // The region is filled from three blocks that do not overlap. For 260 x 100 with a 40 x 40
    // corner: the tinted corner covers columns 0 to 39 and rows 0 to 39, the tinted right part
    // columns 40 to 259 at full height, and the untinted block columns 0 to 39 and rows 40 to 99.
    CropFilter corner(tinted, 0, 0, cornerWidth - 1, cornerHeight - 1);
    CropFilter right(tinted, cornerWidth, 0, width - 1, height - 1);
    CropFilter below(region, 0, cornerHeight, cornerWidth - 1, height - 1);
    Blit(target, corner, 0, 0);
    Blit(target, right, cornerWidth, 0);
    Blit(target, below, 0, cornerHeight);

    auto bitmap = std::make_unique<wxBitmap>(image);
    wxMemoryDC dc(*bitmap);
    dc.SetFont(FontAsset(font));
    // Channels from 0.0 to 1.0 become 0 to 255, rounded: 0.5 gives 128. Values outside that range
    // do not fit the byte.
    dc.SetTextForeground(wxColour(static_cast<unsigned char>(textColour.r * 255.0 + 0.5),
                                  static_cast<unsigned char>(textColour.g * 255.0 + 0.5),
                                  static_cast<unsigned char>(textColour.b * 255.0 + 0.5)));
    std::vector<wxString> lines;
    std::istringstream in(text);
    // A blank line inside the text keeps its row, a final newline adds none, and an empty text
    // leaves just the tinted picture.
    for (std::string line; std::getline(in, line);)
        lines.push_back(wxString::FromUTF8(line));
    // The tallest line sets the spacing for all of them, so the rows are even.
    int lineHeight = 0;
    for (const wxString& line : lines)
        lineHeight = std::max(lineHeight, dc.GetTextExtent(line).y);
    const int count = static_cast<int>(lines.size());
    const int top = static_cast<int>(height / 2.0 - count * lineHeight / 2.0 + 0.5);
    for (int i = 0; i < count; ++i)
    {
        const int lineWidth = dc.GetTextExtent(lines[i]).x;
        const int left = static_cast<int>((width - cornerWidth) / 2.0 - lineWidth / 2.0 + 0.5 + cornerWidth);
        dc.DrawText(lines[i], left, top + i * lineHeight);
    }
    dc.SelectObject(wxNullBitmap);
    return bitmap;
}

std::unique_ptr<BaseStartUpButton> MakeSideTextButton(BaseStateClass* page, int id,
                                                      std::unique_ptr<VornwxBitmapCache> images, int x, int y,
                                                      const std::string& sideText, wxImage& pageImage)
{
    const int width = images->GetWidth();
    const int height = images->GetHeight();
    // Cut from the page directly right of the button, where SideTextButton will draw it, so the
    // background lines up. A button at x = 100 and 80 wide takes page column 180, drawn at dialog
    // column 186. The pressed version differs only in its stronger tint.
    auto side = ComposeStartupBitmap(pageImage, x + width, y, SideWidth, SideHeight, SideCorner, SideCorner,
                                     Color(1.0, 0.0, 0.0), 0.5, Color(1.0, 1.0, 1.0), ButtonFont, sideText);
    auto pressedSide = ComposeStartupBitmap(pageImage, x + width, y, SideWidth, SideHeight, SideCorner, SideCorner,
                                            Color(1.0, 0.0, 0.0), 0.6, Color(1.0, 1.0, 1.0), ButtonFont, sideText);
    return std::make_unique<SideTextButton>(page, id, std::move(images), x + StartupPageX, y + StartupPageY, width,
                                            height, std::move(side), std::move(pressedSide));
}
