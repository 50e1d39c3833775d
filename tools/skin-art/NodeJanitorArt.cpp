// The node janitor: a rubbish bin beside each cleaner's label, on the
// panel's ground "mui_curveedit_tree_bg", and the same bin, shaded and lit
// from the top left, as the dialog's title icon.
#include "NodeJanitorArt.h"

#include "ArtCanvas.h"
#include "BrowseArt.h"
#include "EditButtonArt.h"

#include <algorithm>
#include <cmath>

namespace
{
using Shape = ArtCanvas::Shape;

const ArtColour Ground = Rgb(46, 48, 52);
constexpr int JanitorButtonWidth = 24;
constexpr int JanitorButtonHeight = 20;
constexpr int IconSize = 24;

// The bin centred on cx, its lid at top, its foot at bottom: a lid with a
// handle over a body that narrows downwards.
Shape BinLid(double cx, double top, double half)
{
    return Any({RoundedRectangle(cx - half - 1.5, top + 1.6, cx + half + 1.5, top + 3.2, 0.7),
                Without(RoundedRectangle(cx - 2.4, top, cx + 2.4, top + 2.2, 0.8),
                        Rectangle(cx - 1.2, top + 0.9, cx + 1.2, top + 2.2))});
}

Shape BinBody(double cx, double top, double bottom, double half)
{
    const double foot = half - 1.4;
    return Polygon({{cx - half, top}, {cx + half, top}, {cx + foot, bottom}, {cx - foot, bottom}});
}

// The body's ribs: three slots running down it.
Shape BinRibs(double cx, double top, double bottom, double spacing)
{
    return Any({Stroke(cx - spacing, top + 2.0, cx - spacing * 0.8, bottom - 1.8, 0.45),
                Stroke(cx, top + 2.0, cx, bottom - 1.8, 0.45),
                Stroke(cx + spacing, top + 2.0, cx + spacing * 0.8, bottom - 1.8, 0.45)});
}

Shape BinGlyph()
{
    const double cx = JanitorButtonWidth / 2.0;
    const double top = 2.5;
    const double bodyTop = top + 4.0;
    const double bottom = JanitorButtonHeight - 2.5;
    return Any({BinLid(cx, top, 4.6), Without(BinBody(cx, bodyTop, bottom, 4.6), BinRibs(cx, bodyTop, bottom, 2.3))});
}

// The title icon: a brushed-metal bin with a darker inside edge, a lit
// left flank and a soft shadow under it.
ArtCanvas BinIcon()
{
    ArtCanvas art(IconSize, IconSize, Ground);
    const double cx = 12.0;
    const double top = 2.5;
    const double bodyTop = 7.5;
    const double bottom = 21.5;
    const double half = 6.5;
    art.Fill(Disc(cx, bottom + 0.3, 7.0), Rgb(0, 0, 0, 0.25));
    const auto metal = [=](double x, double y) {
        const double across = std::clamp((x - (cx - half)) / (2.0 * half), 0.0, 1.0);
        const double down = std::clamp((y - bodyTop) / (bottom - bodyTop), 0.0, 1.0);
        const double lit = std::clamp(1.0 - std::abs(across - 0.3) * 1.6 - down * 0.25, 0.0, 1.0);
        return Mix(Rgb(86, 92, 102), Rgb(214, 220, 228), lit);
    };
    art.Fill(BinBody(cx, bodyTop - 0.6, bottom + 0.6, half + 0.6), Rgb(16, 17, 20));
    art.Fill(BinBody(cx, bodyTop, bottom, half), metal);
    art.Fill(BinRibs(cx, bodyTop, bottom, 3.0), Rgb(40, 44, 50, 0.85));
    art.Fill(Shifted(BinRibs(cx, bodyTop, bottom, 3.0), 0.7, 0.0), Rgb(255, 255, 255, 0.3));
    art.Fill(Shifted(BinLid(cx, top, half), 0.0, 0.6), Rgb(16, 17, 20));
    art.Fill(BinLid(cx, top, half), Vertical(Rgb(236, 240, 246), Rgb(120, 126, 136), top, top + 3.2));
    art.Fill(Rectangle(cx - half - 1.0, top + 1.7, cx + half + 1.0, top + 2.2), Rgb(255, 255, 255, 0.45));
    return art;
}
} // namespace

bool WriteNodeJanitorArt(const std::string& folder)
{
    bool ok = WriteGlyphButton(folder, "nodejanit_rubbishbin.sts", "nodejanit_bin", JanitorButtonWidth,
                               JanitorButtonHeight, Ground, ButtonStates::Push, BinGlyph(),
                               "Node janitor: the rubbish bin beside each cleaner; a press cleans after asking.");
    ok = WritePicture(folder, "nodejanit_icon.png", "mui_dialog_icon_rubbin.sts", BinIcon(),
                      "Node janitor's title icon: a rubbish bin, 24 x 24.") &&
         ok;
    return ok;
}
