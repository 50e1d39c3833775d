// The curve editing panel is cleared in "mui_curveedit_tree_bg", the edit
// screen's editor ground, so every button here is painted on that ground:
// the tool row (24 x 22 under the plot), the flip buttons (24 x 18, centred
// on the same row), the grooves between the groups, the read-out fields and
// the 20-high curve rows of the tree with their select, eye and enable
// toggles.
#include "CurveEditorArt.h"

#include "BrowseArt.h"
#include "ButtonFaces.h"
#include "EditButtonArt.h"
#include "EditScreenColours.h"
#include "TextWidgetArt.h"

#include <cmath>
#include <vector>

namespace
{
using Shape = ArtCanvas::Shape;
using namespace editcolours;

constexpr int ToolWidth = 24;
constexpr int ToolHeight = 22;
constexpr int FlipHeight = 18;

bool Disabled(const FaceLook& look) { return look.lit < 0.1; }

bool On(const FaceLook& look) { return look.glow > 0; }

// A stroke through the points, every segment halfWidth either side.
Shape StrokePath(std::vector<std::pair<double, double>> points, double halfWidth)
{
    return [points, halfWidth](double x, double y) {
        for (size_t i = 1; i < points.size(); ++i)
            if (SegmentDistance(x, y, points[i - 1].first, points[i - 1].second, points[i].first, points[i].second) <=
                halfWidth)
                return true;
        return false;
    };
}

// A smooth S rising from (x0, y0) to (x1, y1), the way a fresh curve leaves
// its ends flat.
Shape SCurve(double x0, double y0, double x1, double y1, double halfWidth)
{
    std::vector<std::pair<double, double>> points;
    constexpr int Steps = 16;
    for (int i = 0; i <= Steps; ++i)
    {
        const double t = static_cast<double>(i) / Steps;
        const double s = t * t * (3 - 2 * t);
        points.emplace_back(x0 + (x1 - x0) * t, y0 + (y1 - y0) * s);
    }
    return StrokePath(points, halfWidth);
}

// The pointer arrow of the tools, its tip at (x, y), scaled.
Shape Pointer(double x, double y, double scale)
{
    const std::vector<std::pair<double, double>> outline = {{0, 0},   {0, 13},  {3, 10},  {5.5, 15},
                                                            {7.5, 14}, {5, 9.2}, {9.2, 9.2}};
    std::vector<std::pair<double, double>> placed;
    for (const auto& [px, py] : outline)
        placed.emplace_back(x + px * scale, y + py * scale);
    return Polygon(placed);
}

Shape MoveIcon() { return Pointer(8, 3.5, 1.0); }

// The sign stands right of a smaller pointer, level with its middle.
Shape AddIcon()
{
    return Any({Pointer(4.5, 3, 0.85), Rectangle(14, 10.7, 21, 12.3), Rectangle(16.7, 8, 18.3, 15)});
}

Shape RemoveIcon() { return Any({Pointer(4.5, 3, 0.85), Rectangle(14, 10.7, 21, 12.3)}); }

// A curve point with its two handles at different slopes: the tangent is
// broken.
Shape BreakIcon()
{
    return Any({Rectangle(10.2, 12.2, 13.8, 15.8), Stroke(10, 13, 4.5, 7.5, 0.7), Disc(4.5, 7.5, 1.7),
                Stroke(14, 14, 19.5, 11.5, 0.7), Disc(19.5, 11.5, 1.7)});
}

// Back to the straight diagonal, with its two end points.
Shape ClearIcon()
{
    return Any({Stroke(6, 16, 18, 6, 0.8), Rectangle(3.8, 13.8, 8.2, 18.2), Rectangle(15.8, 3.8, 20.2, 8.2)});
}

// Two arrow heads mirrored about a dotted axis.
Shape HorizontalFlipIcon()
{
    const double cy = FlipHeight / 2.0;
    return [cy](double x, double y) {
        const bool axis = x >= 11.5 && x <= 12.5 && std::fmod(y + 0.5, 4.0) < 2.5 && y > 1.5 && y < FlipHeight - 1.5;
        return axis || Triangle(3.5, cy, 10, 5)(x, y) || Triangle(20.5, cy, 14, 5)(x, y);
    };
}

Shape VerticalFlipIcon()
{
    const double cx = ToolWidth / 2.0;
    return [cx](double x, double y) {
        const bool axis = y >= 8.5 && y <= 9.5 && std::fmod(x, 4.0) < 2.5 && x > 3.5 && x < ToolWidth - 3.5;
        const bool up = Polygon({{cx - 5.5, 7.2}, {cx, 1.8}, {cx + 5.5, 7.2}})(x, y);
        const bool down = Polygon({{cx - 5.5, 10.8}, {cx, 16.2}, {cx + 5.5, 10.8}})(x, y);
        return axis || up || down;
    };
}

// 26 x 14: open with its iris while the curve is shown, a closed lid with
// lashes while it is hidden.
ArtCanvas EyeButton(const FaceLook& look)
{
    constexpr int W = 26;
    constexpr int H = 14;
    ArtCanvas art(W, H, EditorGround);
    CaptionFace(art, look, 4);
    const double press = look.sunken ? 0.5 : 0.0;
    const double cx = W / 2.0 + press;
    const double cy = H / 2.0 + press;
    const bool dim = Disabled(look);
    const ArtColour ink = dim ? Rgb(128, 132, 138) : Rgb(234, 237, 242);
    if (On(look))
    {
        art.Fill(Lens(cx, cy, 7.5, 4.2), ink);
        art.Fill(Lens(cx, cy, 6.2, 3.0), Rgb(20, 24, 32));
        art.Fill(Disc(cx, cy, 2.4), dim ? Rgb(90, 104, 124) : Rgb(96, 160, 236));
        art.Fill(Disc(cx, cy, 1.0), Rgb(8, 10, 14));
        art.Fill(Disc(cx - 0.8, cy - 0.8, 0.55), Rgb(255, 255, 255, dim ? 0.4 : 0.9));
        return art;
    }
    const Shape lid = Without(Lens(cx, cy - 2, 7.5, 3.4), Lens(cx, cy - 2.9, 6.4, 2.4));
    const Shape lower = Rectangle(0, cy - 2, W, H);
    art.Fill([=](double x, double y) { return lid(x, y) && lower(x, y); }, ink);
    for (const double dx : {-4.0, 0.0, 4.0})
        art.Fill(Stroke(cx + dx, cy + 1.2, cx + dx * 1.3, cy + 3.6, 0.55), ink);
    return art;
}

// 30 x 18: the curve's own channel colour drawn as a rising curve; bright
// while the curve is the one being edited.
ArtCanvas SelectButton(const FaceLook& look, const ArtColour& bright, const ArtColour& dark)
{
    constexpr int W = 30;
    constexpr int H = 18;
    ArtCanvas art(W, H, EditorGround);
    CaptionFace(art, look, 4);
    const double press = look.sunken ? 0.5 : 0.0;
    const Shape curve = SCurve(6 + press, 13.5 + press, 24 + press, 4.5 + press, 1.1);
    ArtColour ink = On(look) ? Mix(bright, Rgb(255, 255, 255), 0.15) : bright;
    if (Disabled(look))
        ink = Mix(dark, Rgb(90, 92, 96), 0.5);
    art.Fill(Shifted(curve, 0.6, 0.8), Rgb(0, 0, 0, 0.45));
    art.Fill(curve, ink);
    return art;
}
} // namespace

bool WriteCurveEditorArt(const std::string& folder)
{
    const struct
    {
        const char* script;
        const char* prefix;
        int height;
        Shape glyph;
        ButtonStates states;
        const char* comment;
    } buttons[] = {
        {"mui_curvedt_arrow.sts", "curvedt_move", ToolHeight, MoveIcon(), ButtonStates::Toggle,
         "Curve editor tool: move points and their handles (a pointer)."},
        {"mui_curvedt_arrowplus.sts", "curvedt_add", ToolHeight, AddIcon(), ButtonStates::Toggle,
         "Curve editor tool: add a point (a pointer with a plus)."},
        {"mui_curvedt_arrowminus.sts", "curvedt_remove", ToolHeight, RemoveIcon(), ButtonStates::Toggle,
         "Curve editor tool: remove a point (a pointer with a minus)."},
        {"mui_curvedt_break.sts", "curvedt_break", ToolHeight, BreakIcon(), ButtonStates::Toggle,
         "Curve editor tool: break or join a point's tangent (a point with two unequal handles)."},
        {"mui_curvedt_resetcurv_.sts", "curvedt_clear", ToolHeight, ClearIcon(), ButtonStates::Push,
         "Curve editor: clear the curve back to the straight diagonal."},
        {"mui_curve_edit_hozflip.sts", "curvedt_hflip", FlipHeight, HorizontalFlipIcon(), ButtonStates::Push,
         "Curve editor: mirror the curve left to right."},
        {"mui_curve_edit_vertflip.sts", "curvedt_vflip", FlipHeight, VerticalFlipIcon(), ButtonStates::Push,
         "Curve editor: mirror the curve top to bottom."},
    };
    bool ok = true;
    for (const auto& button : buttons)
        ok = WriteGlyphButton(folder, button.script, button.prefix, ToolWidth, button.height, EditorGround,
                              button.states, button.glyph, button.comment) &&
             ok;

    ok = ButtonGroove(ToolHeight, EditorGround).WriteColour(folder, "curvedt_button_sep.png") && ok;
    ok = WriteText(folder, "mui_curve_button_sep.sts",
                   "size rgb 4 22\n# Curve editor: the groove between the tool and command buttons.\n"
                   "copy curvedt_button_sep.png\nassign image\nfinish\n") &&
         ok;
    ok = WriteEditFieldSkin(folder, "mui_curve_curposedit.sts", "curvedt_curpos_field.png", 72, 16, EditorGround, 5,
                            1, "Curve editor: the selected point's input or output value.") &&
         ok;

    const struct
    {
        int channel;
        ArtColour bright;
        ArtColour dark;
    } channels[] = {{1, Rgb(236, 84, 72), Rgb(118, 42, 36)},
                    {2, Rgb(96, 204, 104), Rgb(44, 98, 50)},
                    {3, Rgb(92, 144, 236), Rgb(42, 66, 122)}};
    for (const auto& channel : channels)
    {
        const std::string n = std::to_string(channel.channel);
        ok = WriteStateSet(folder, "mui_curvedt_curvsel" + n + ".sts", "curvedt_select" + n, 30, 18,
                           "Curve editor row: edit curve " + n + " (drawn in its channel colour); on while it is the "
                           "curve being edited.",
                           [&](const FaceLook& look) { return SelectButton(look, channel.bright, channel.dark); }) &&
             ok;
    }
    ok = WriteStateSet(folder, "mui_curvedt_eye.sts", "curvedt_eye", 26, 14,
                       "Curve editor row: show or hide the curve (an open eye while shown).", EyeButton) &&
         ok;
    ok = WriteGlyphButton(folder, "mui_curvedt_smcurvbtn.sts", "curvedt_enable", 26, 14, EditorGround,
                          ButtonStates::Toggle, SCurve(6.5, 10.5, 19.5, 3.5, 0.9),
                          "Curve editor row: the curve takes part in the result while on (a small curve).") &&
         ok;
    return ok;
}
