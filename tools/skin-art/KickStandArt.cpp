// A kick stand unfolds on the tree panel's ground ("mui_editor_bg") under a
// selected node: a thin vertical line joins its rows, and a small chip on
// the line marks each row, lit for the part whose parameters are shown.
// Rows are 20 pixels apart; the lists are 16 high, the list buttons and the
// text buttons beside them 14.
#include "KickStandArt.h"

#include "BrowseArt.h"
#include "ButtonFaces.h"
#include "EditButtonArt.h"
#include "EditScreenColours.h"
#include "TextWidgetArt.h"

#include <vector>

namespace
{
using Shape = ArtCanvas::Shape;
using namespace editcolours;

constexpr int StackSize = 9;
constexpr int ButtonSize = 16;
constexpr int LeafButtonSize = 18;
constexpr int ListWidth = 140;
constexpr int ListHeight = 16;
constexpr int ListButtonWidth = 12;
constexpr int ListButtonHeight = 14;

// 9 x 9: a bevelled chip on the stand's line; lit blue with a glint while
// its row's part is the one being edited.
ArtCanvas StackChip(bool lit)
{
    ArtCanvas art(StackSize, StackSize, EditorGround);
    art.Fill(RoundedRectangle(0.5, 0.5, 8.5, 8.5, 2.2), Rgb(20, 22, 26));
    const ArtColour top = lit ? Rgb(120, 180, 246) : Rgb(112, 117, 127);
    const ArtColour bottom = lit ? Rgb(42, 92, 164) : Rgb(62, 66, 74);
    art.Fill(RoundedRectangle(1.5, 1.5, 7.5, 7.5, 1.5), Vertical(top, bottom, 1.5, 7.5));
    art.Fill(Without(RoundedRectangle(1.5, 1.5, 7.5, 7.5, 1.5), RoundedRectangle(2.5, 2.5, 7.5, 7.5, 1.5)),
             Rgb(255, 255, 255, lit ? 0.45 : 0.25));
    if (lit)
        art.Fill(Disc(3.6, 3.4, 0.9), Rgb(255, 255, 255, 0.85));
    return art;
}

// The stack chip's script: the stand keeps its indicators disabled (they
// take no clicks), so the disabled looks are the lit and unlit chips too.
bool WriteStackIndicator(const std::string& folder)
{
    bool ok = StackChip(false).WriteColour(folder, "kickstand_stack_off.png");
    ok = StackChip(true).WriteColour(folder, "kickstand_stack_on.png") && ok;
    return WriteText(folder, "mui_texture_stack.sts",
                     "size rgb 9 9\n# Kick stand: the chip marking a row of the stand; on while its part is the "
                     "one being edited.\n"
                     "copy kickstand_stack_off.png\nassign off\nassign disabled_off\n"
                     "copy kickstand_stack_on.png\nassign on\nassign disabled_on\nfinish\n") &&
           ok;
}

// A smooth S rising across the button, as a blend's curve reshapes it.
Shape CurveGlyph()
{
    return [](double x, double y) {
        constexpr int Steps = 12;
        double px = 3.5;
        double py = 12.0;
        for (int i = 1; i <= Steps; ++i)
        {
            const double t = static_cast<double>(i) / Steps;
            const double s = t * t * (3 - 2 * t);
            const double nx = 3.5 + 9.0 * t;
            const double ny = 12.0 - 8.0 * s;
            if (SegmentDistance(x, y, px, py, nx, ny) <= 0.8)
                return true;
            px = nx;
            py = ny;
        }
        return Disc(3.5, 12.0, 1.4)(x, y) || Disc(12.5, 4.0, 1.4)(x, y);
    };
}

// An italic f: the function graph behind a converted leaf.
Shape FunctionGlyph(double size)
{
    const double k = size / 18.0;
    return Any({Stroke(9.6 * k, 4.2 * k, 12.8 * k, 3.6 * k, 0.9 * k), Stroke(9.8 * k, 4.2 * k, 7.6 * k, 14.0 * k, 0.95 * k),
                Stroke(7.6 * k, 14.0 * k, 5.4 * k, 14.6 * k, 0.9 * k), Stroke(6.4 * k, 8.2 * k, 11.6 * k, 8.2 * k, 0.75 * k)});
}

// A drop chevron: the button opens a list of parts to assign.
Shape DropGlyph()
{
    return Polygon({{3.0, 5.5}, {9.0, 5.5}, {6.0, 9.5}});
}
} // namespace

bool WriteKickStandArt(const std::string& folder)
{
    bool ok = WriteStackIndicator(folder);
    ok = WriteGlyphButton(folder, "mui_curve_button.sts", "kickstand_curve", ButtonSize, ButtonSize, EditorGround,
                          ButtonStates::Push, CurveGlyph(), "Kick stand: edit the curve of a curve blend.") &&
         ok;
    ok = WriteGlyphButton(folder, "mui_texture_f.sts", "kickstand_function", LeafButtonSize, LeafButtonSize,
                          EditorGround, ButtonStates::Push, FunctionGlyph(LeafButtonSize),
                          "Function graph of a converted texture leaf (an italic f).") &&
         ok;
    ok = WriteListBoxSkin(folder, "mui_texture_ddlb.lbs", "kickstand_list", ListWidth, ListHeight,
                          [](double, double) { return EditorGround; },
                          "Kick stand lists: blend or material type, the leaf driving a blend; 140 x 16.",
                          "lbText 6 1 108 14 mui_editor_fg\nlbExpand 200 mui_pp_bg mui_pp_selected white\n") &&
         ok;
    ok = WriteGlyphButton(folder, "mui_texture_ddbutton.lbs", "kickstand_listbutton", ListButtonWidth,
                          ListButtonHeight, EditorGround, ButtonStates::Toggle, DropGlyph(),
                          "Kick stand list button: assign a fractal, distortion or coordinates function.",
                          "lbText 0 0 180 17 mui_editor_fg\nlbExpand 240 mui_pp_bg mui_pp_selected white\n"
                          "lbSelDot listbox_seldot.png\n") &&
         ok;
    return ok;
}
