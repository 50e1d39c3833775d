// The transform panel: the three transform tools side by side in a channel
// and, under an etched heading, the list of transform spaces.
#include "TransformPanelArt.h"

#include "ColumnPanelArt.h"
#include "EditButtonArt.h"
#include "EditScreenColours.h"
#include "TextWidgetArt.h"

#include <cmath>

namespace
{
using Shape = ArtCanvas::Shape;

// The tools' pitch as well as their size: the beds start at x 30, 54 and 78 and end at 102, three
// pixels inside the channel's right edge at 105. The background and the button images share it, so
// they change together.
constexpr int Cell = 24;
constexpr int Height = 102;
constexpr double Pi = 3.14159265358979323846;

// An arrow head at (x, y) pointing along the angle a.
Shape Head(double x, double y, double a, double size)
{
    const double c = std::cos(a);
    const double s = std::sin(a);
    // The point (x, y) lies inside the head, not at its tip: the tip is size ahead of it, the back
    // corners 0.6 size behind and 0.8 size to either side. With y growing downwards, Pi / 2 points
    // down.
    return Polygon({{x + c * size, y + s * size},
                    {x - c * size * 0.6 - s * size * 0.8, y - s * size * 0.6 + c * size * 0.8},
                    {x - c * size * 0.6 + s * size * 0.8, y - s * size * 0.6 - c * size * 0.8}});
}

// Scale: a small square growing into a larger outline along a diagonal.
Shape ScaleIcon(double w, double h)
{
    const double cx = w / 2;
    const double cy = h / 2;
    // The outline is 1.2 thick. The arrow's tip reaches about cx + 5.4, just short of the
    // outline's inner edge at 5.8.
    return Any({Rectangle(cx - 7, cy + 1, cx - 1, cy + 7),
                Without(Rectangle(cx - 7, cy - 7, cx + 7, cy + 7), Rectangle(cx - 5.8, cy - 5.8, cx + 5.8, cy + 5.8)),
                Stroke(cx - 1, cy + 1, cx + 3, cy - 3, 0.8), Head(cx + 3.6, cy - 3.6, -Pi / 4, 2.6)});
}

// Move: arrows out to the four sides.
Shape MoveIcon(double w, double h)
{
    const double cx = w / 2;
    const double cy = h / 2;
    return Any({Stroke(cx - 6, cy, cx + 6, cy, 0.8), Stroke(cx, cy - 6, cx, cy + 6, 0.8), Head(cx + 6.5, cy, 0, 2.8),
                Head(cx - 6.5, cy, Pi, 2.8), Head(cx, cy + 6.5, Pi / 2, 2.8), Head(cx, cy - 6.5, -Pi / 2, 2.8)});
}

// Rotate: three quarters of a ring with an arrow head at its open end.
Shape RotateIcon(double w, double h)
{
    const double cx = w / 2;
    const double cy = h / 2 + 0.5;
    // Captures by value, because the shape is used after this function's locals are gone.
    const Shape arc = [=](double x, double y) {
        const double r = std::hypot(x - cx, y - cy);
        // Leaves out the upper right quarter. The head sits at 5.8, the middle of the ring's 5 to
        // 6.6, and points down.
        return r >= 5 && r <= 6.6 && !(x > cx && y < cy);
    };
    return Any({arc, Head(cx + 5.8, cy + 1.2, Pi / 2, 3.2), Disc(cx, cy, 1.2)});
}

bool WriteBackground(const std::string& folder)
{
    ColumnPanelArt panel(Height, "Transform");
    panel.Channel(27, 25, 105, 53);
    for (int i = 0; i < 3; ++i)
        panel.Bed(30 + i * Cell, 27, Cell, Cell);
    panel.Label("Space", 8, 65, 100);
    panel.Rivet(6, 39);
    panel.Rivet(ColumnPanelArt::Width - 7, 39);
    return panel.Write(folder, "transform_panel.png", "mui_transformpanel.sts",
                       "Transform panel, 122 x 102: the tool buttons from (30, 27) in a channel and the space list "
                       "at (6, 74).");
}
} // namespace

bool WriteTransformPanelArt(const std::string& folder)
{
    bool ok = WriteBackground(folder);
    const struct
    {
        const char* script;
        const char* prefix;
        Shape (*glyph)(double, double);
        const char* comment;
    } tools[] = {
        {"mui_trans_scale_states.sts", "transform_scale", ScaleIcon, "Transform panel: the scale tool."},
        {"mui_trans_move_states.sts", "transform_move", MoveIcon, "Transform panel: the translate tool."},
        {"mui_trans_rotate_states.sts", "transform_rotate", RotateIcon, "Transform panel: the rotate tool."},
    };
    // The write stands before && ok, so one failure doesn't keep the remaining images from being
    // written, yet still makes the result false. The glyph is centred in a height of 23, at y
    // 11.5; RotateIcon adds half a pixel, which puts its centre at 12.
    for (const auto& tool : tools)
        ok = WriteGlyphButton(folder, tool.script, tool.prefix, Cell, Cell, editcolours::PanelChannel,
                              ButtonStates::Toggle, tool.glyph(Cell, Cell - 1), tool.comment) &&
             ok;
    // The list lies at y 74 of the panel, so its gradient is offset to continue the panel's: its
    // top row starts at 74 / 102, about 0.73 of the blend.
    ok = WriteListBoxSkin(folder, "mui_transform_listbox.lbs", "transform_space_list", 110, 20,
                          [](double, double y) { return Mix(Rgb(64, 67, 73), Rgb(52, 55, 60), (y + 74) / Height); },
                          "Transform panel: the transform space, 110 x 20.",
                          "lbText 7 2 74 16 mui_editor_fg\nlbExpand 80 mui_pp_bg mui_pp_selected white\n") &&
         ok;
    return ok;
}
