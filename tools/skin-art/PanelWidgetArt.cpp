// The finished colour art of the labelled buttons and the panel pieces: a
// bevelled caption face in its off, on, hovered, pressed and disabled looks
// (the caption itself is drawn by the button), the sizer's dotted grip and
// the split slider's grooved tab, drawn with 4 x 4 supersampled edges.
#include "PanelWidgetArt.h"

#include "ArtCanvas.h"
#include "ButtonFaces.h"

#include <algorithm>

namespace
{
using Shape = ArtCanvas::Shape;

const ArtColour Panel = Rgb(58, 61, 66);
const ArtColour Rim = Rgb(22, 24, 27);

// The sizer's grip: three diagonal rows of raised dots towards the
// bottom-right corner, lit from the top-left; look 0 rest, 1 hover, 2 held.
void SizerGrip(ArtCanvas& art, int look)
{
    const double size = art.Width();
    const ArtColour dot = look == 0 ? Rgb(150, 155, 164) : look == 1 ? Rgb(205, 210, 218) : Rgb(120, 170, 230);
    for (int row = 0; row < 3; ++row)
        for (int i = 0; i <= row; ++i)
        {
            const double cx = size - 3.5 - 4.0 * i;
            const double cy = size - 3.5 - 4.0 * (row - i);
            art.Fill(Disc(cx + 0.7, cy + 0.7, 1.3), Rgb(20, 21, 24, 0.9));
            art.Fill(Disc(cx, cy, 1.3), dot);
            art.Fill(Disc(cx - 0.4, cy - 0.4, 0.55), Rgb(255, 255, 255, 0.55));
        }
}

// The split slider's tab: a small raised pill across the divider line
// with three vertical grooves; brighter while hovered or dragged.
void SplitTab(ArtCanvas& art, bool hot)
{
    const double w = art.Width();
    const double h = art.Height();
    const ArtColour top = hot ? Rgb(140, 180, 230) : Rgb(112, 118, 128);
    const ArtColour bottom = hot ? Rgb(70, 110, 165) : Rgb(70, 74, 82);
    art.Fill(RoundedRectangle(0.5, 0.5, w - 0.5, h - 0.5, 4), Rim);
    art.Fill(RoundedRectangle(1.5, 1.5, w - 1.5, h - 1.5, 3),
             [=](double, double y) { return Mix(top, bottom, (y - 1.5) / (h - 3)); });
    art.Fill(Without(RoundedRectangle(1.5, 1.5, w - 1.5, h - 1.5, 3), RoundedRectangle(1.5, 2.5, w - 1.5, h - 1.5, 3)),
             Rgb(255, 255, 255, 0.3));
    for (const double x : {w / 2 - 4, w / 2, w / 2 + 4})
    {
        art.Fill(Rectangle(x - 0.5, 4, x + 0.5, h - 4), Rgb(0, 0, 0, 0.45));
        art.Fill(Rectangle(x + 0.5, 4, x + 1.5, h - 4), Rgb(255, 255, 255, 0.25));
    }
}

// A chevron of two strokes pointing down (or right), centred on (cx, cy).
Shape Chevron(double cx, double cy, bool right)
{
    const double half = 3.5;
    const double rise = 3.0;
    const Shape a = right ? Stroke(cx - rise / 2, cy - half, cx + rise / 2, cy, 0.85)
                          : Stroke(cx - half, cy - rise / 2, cx, cy + rise / 2, 0.85);
    const Shape b = right ? Stroke(cx + rise / 2, cy, cx - rise / 2, cy + half, 0.85)
                          : Stroke(cx, cy + rise / 2, cx + half, cy - rise / 2, 0.85);
    return [=](double x, double y) { return a(x, y) || b(x, y); };
}

} // namespace

bool WritePanelWidgetArt(const std::string& folder)
{
    constexpr int ButtonWidth = 112;
    constexpr int ButtonHeight = 24;
    const auto& faces = ButtonFaceLooks();
    bool ok = true;
    for (const NamedFace& face : faces)
    {
        ArtCanvas art(ButtonWidth, ButtonHeight, Panel);
        CaptionFace(art, face.look);
        ok = art.WriteColour(folder, std::string("textbutton_") + face.state + ".png") && ok;
    }
    // The menu buttons: the caption face at 24 x 22 with a chevron that
    // says where the menu opens.
    for (const bool right : {false, true})
        for (const NamedFace& face : faces)
        {
            ArtCanvas art(24, 22, Panel);
            CaptionFace(art, face.look);
            const double drop = face.look.sunken ? 0.5 : 0.0;
            art.Fill(Chevron(12 + drop, 11 + drop, right), face.look.lit < 0.1 ? Rgb(130, 134, 140) : Rgb(232, 235, 240));
            ok = art.WriteColour(folder, std::string(right ? "popside_" : "popup_") + face.state + ".png") && ok;
        }
    const char* const grips[] = {"sizer_grip_off.png", "sizer_grip_over.png", "sizer_grip_down.png"};
    for (int look = 0; look < 3; ++look)
    {
        ArtCanvas art(16, 16, Panel);
        SizerGrip(art, look);
        ok = art.WriteColour(folder, grips[look]) && ok;
    }
    for (const bool hot : {false, true})
    {
        ArtCanvas art(28, 14, Rgb(40, 42, 46));
        SplitTab(art, hot);
        ok = art.WriteColour(folder, hot ? "splittab_over.png" : "splittab_off.png") && ok;
    }
    return ok;
}
