// The finished colour art of the labelled buttons and the panel pieces: a
// bevelled caption face in its off, on, hovered, pressed and disabled looks
// (the caption itself is drawn by the button), the sizer's dotted grip and
// the split slider's grooved tab, drawn with 4 x 4 supersampled edges.
#include "PanelWidgetArt.h"

#include "ArtCanvas.h"
#include "ButtonFaces.h"

#include <algorithm>
#include <functional>

namespace
{
using Shape = ArtCanvas::Shape;

const ArtColour PanelColour = Rgb(58, 61, 66);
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

// A tick for OK: a short and a long stroke meeting low left of centre.
Shape Tick(double cx, double cy)
{
    const Shape shortArm = Stroke(cx - 5, cy, cx - 1.5, cy + 3.5, 1.2);
    const Shape longArm = Stroke(cx - 1.5, cy + 3.5, cx + 5.5, cy - 4.5, 1.2);
    return [=](double x, double y) { return shortArm(x, y) || longArm(x, y); };
}

// A cross for Cancel.
Shape Cross(double cx, double cy)
{
    const Shape a = Stroke(cx - 4, cy - 4, cx + 4, cy + 4, 1.2);
    const Shape b = Stroke(cx - 4, cy + 4, cx + 4, cy - 4, 1.2);
    return [=](double x, double y) { return a(x, y) || b(x, y); };
}

// The skinned dialogs' toolbar buttons (24 x 24 on the dialog's own
// background): OK with a green tick, Cancel with a red cross, the menu button
// with a chevron in every state a pop-up button takes; and the dialog's
// resize grip. The glyph sinks with the face when pressed and greys out
// when disabled.
bool WriteDialogArt(const std::string& folder, const std::array<NamedFace, 8>& faces)
{
    const ArtColour dialog = Rgb(46, 48, 52);
    constexpr int Size = 24;
    struct Glyph
    {
        const char* prefix;
        std::function<Shape(double, double)> shape;
        ArtColour colour;
        ArtColour hot;
    };
    const Glyph glyphs[] = {
        {"dialog_ok_", Tick, Rgb(118, 208, 120), Rgb(160, 236, 160)},
        {"dialog_cancel_", Cross, Rgb(226, 110, 104), Rgb(250, 150, 142)},
    };
    // off, over, down and disabled of the caption faces.
    const int pushLooks[] = {0, 1, 2, 6};
    bool ok = true;
    for (const Glyph& glyph : glyphs)
        for (const int look : pushLooks)
        {
            const NamedFace& face = faces[look];
            ArtCanvas art(Size, Size, dialog);
            CaptionFace(art, face.look);
            const double drop = face.look.sunken ? 0.5 : 0.0;
            const ArtColour colour = look == 6 ? Rgb(120, 124, 130) : look == 1 ? glyph.hot : glyph.colour;
            art.Fill(glyph.shape(12 + drop, 12 + drop), Rgb(0, 0, 0, 0.45));
            art.Fill(glyph.shape(12 + drop - 0.5, 12 + drop - 0.5), colour);
            ok = art.WriteColour(folder, std::string(glyph.prefix) + face.state + ".png") && ok;
        }
    for (const NamedFace& face : faces)
    {
        ArtCanvas art(Size, Size, dialog);
        CaptionFace(art, face.look);
        const double drop = face.look.sunken ? 0.5 : 0.0;
        art.Fill(Chevron(12 + drop, 12 + drop, false), face.look.lit < 0.1 ? Rgb(130, 134, 140) : Rgb(232, 235, 240));
        ok = art.WriteColour(folder, std::string("dialog_menu_") + face.state + ".png") && ok;
    }
    const char* const grips[] = {"dialog_grip_off.png", "dialog_grip_over.png", "dialog_grip_down.png"};
    for (int look = 0; look < 3; ++look)
    {
        ArtCanvas art(16, 16, dialog);
        SizerGrip(art, look);
        ok = art.WriteColour(folder, grips[look]) && ok;
    }
    return ok;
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
        ArtCanvas art(ButtonWidth, ButtonHeight, PanelColour);
        CaptionFace(art, face.look);
        ok = art.WriteColour(folder, std::string("textbutton_") + face.state + ".png") && ok;
    }
    // The menu buttons: the caption face at 24 x 22 with a chevron that
    // says where the menu opens.
    for (const bool right : {false, true})
        for (const NamedFace& face : faces)
        {
            ArtCanvas art(24, 22, PanelColour);
            CaptionFace(art, face.look);
            const double drop = face.look.sunken ? 0.5 : 0.0;
            art.Fill(Chevron(12 + drop, 11 + drop, right), face.look.lit < 0.1 ? Rgb(130, 134, 140) : Rgb(232, 235, 240));
            ok = art.WriteColour(folder, std::string(right ? "popside_" : "popup_") + face.state + ".png") && ok;
        }
    const char* const grips[] = {"sizer_grip_off.png", "sizer_grip_over.png", "sizer_grip_down.png"};
    for (int look = 0; look < 3; ++look)
    {
        ArtCanvas art(16, 16, PanelColour);
        SizerGrip(art, look);
        ok = art.WriteColour(folder, grips[look]) && ok;
    }
    ok = WriteDialogArt(folder, faces) && ok;
    for (const bool hot : {false, true})
    {
        ArtCanvas art(28, 14, Rgb(40, 42, 46));
        SplitTab(art, hot);
        ok = art.WriteColour(folder, hot ? "splittab_over.png" : "splittab_off.png") && ok;
    }
    return ok;
}
