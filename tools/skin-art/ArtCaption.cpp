/*
 * Lets wxWidgets draw a line of text white on black in a scratch bitmap and keeps the brightness
 * as coverage, which Draw then uses as the alpha of two fills. The font files are not checked when
 * a caption is made, so FontsPresent belongs before the first one.
 */
#include "ArtCaption.h"

#include <wx/dcmemory.h>
#include <wx/filefn.h>
#include <wx/font.h>
#include <wx/image.h>

#include <cmath>
#include <cstdio>

namespace
{
const char* const BoldFontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
const char* const RegularFontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
const char* const FaceName = "DejaVu Sans";

wxFont CaptionFont(int pixelHeight, bool bold)
{
    // Registered before the font is built, so that the face name can be found.
    wxFont::AddPrivateFont(bold ? BoldFontFile : RegularFontFile);
    wxFontInfo info(wxSize(0, pixelHeight));
    info.FaceName(FaceName);
    if (bold)
        info.Bold();
    return wxFont(info);
}
} // namespace

Caption::Caption(int w, int height, const std::string& text, int pixelHeight, double x, double centreY, bool bold)
    : width(w), coverage(static_cast<size_t>(w) * height, 0.0)
{
    wxBitmap canvas(width, height, 24);
    wxMemoryDC dc(canvas);
    dc.SetBackground(*wxBLACK_BRUSH);
    dc.Clear();
    dc.SetFont(CaptionFont(pixelHeight, bold));
    dc.SetTextForeground(*wxWHITE);
    const wxSize extent = dc.GetTextExtent(wxString::FromUTF8(text));
    textWidth = extent.x;
    // The top is set from the measured height: 17 high on a centre of 13.5 starts at row 5.
    dc.DrawText(wxString::FromUTF8(text), static_cast<int>(std::lround(x)),
                static_cast<int>(std::lround(centreY - extent.y / 2.0)));
    // The bitmap must leave the DC before its pixels are read.
    dc.SelectObject(wxNullBitmap);
    const wxImage image = canvas.ConvertToImage();
    for (int y = 0; y < height; ++y)
        for (int px = 0; px < width; ++px)
            coverage[static_cast<size_t>(y) * width + px] = image.GetRed(px, y) / 255.0;
}

bool Caption::FontsPresent()
{
    for (const char* file : {BoldFontFile, RegularFontFile})
        if (!wxFileExists(file))
        {
            std::fprintf(stderr, "skin-art: %s is missing (Debian package fonts-dejavu-core)\n", file);
            return false;
        }
    return true;
}

int Caption::Measure(const std::string& text, int pixelHeight, bool bold)
{
    // Measuring needs a bitmap in the DC, but its size does not limit the extent.
    wxBitmap canvas(1, 1, 24);
    wxMemoryDC dc(canvas);
    dc.SetFont(CaptionFont(pixelHeight, bold));
    return dc.GetTextExtent(wxString::FromUTF8(text)).x;
}

// The art must be as wide as the caption and no taller, since coverage is indexed unchecked. The
// shadow goes first so the text covers it.
void Caption::Draw(ArtCanvas& art, const ArtColour& colour, double shadow) const
{
    art.Fill(Everywhere(), [&](double x, double y) {
        const int px = static_cast<int>(x);
        // Reading one row up moves the shadow down; row 0 has none above and stays clear.
        const int py = static_cast<int>(y) - 1;
        const double a = py >= 0 ? coverage[static_cast<size_t>(py) * width + px] : 0.0;
        return ArtColour{0.0, 0.0, 0.0, shadow * a};
    });
    art.Fill(Everywhere(), [&](double x, double y) {
        const double a = coverage[static_cast<size_t>(y) * width + static_cast<size_t>(x)];
        return ArtColour{colour.r, colour.g, colour.b, colour.a * a};
    });
}
