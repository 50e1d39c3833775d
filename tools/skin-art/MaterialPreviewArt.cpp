// The material preview sits on "mui_editor_toolbar": under its picture, a
// button that samples the planet again (a mountain range under a falling
// arrow) and the 2-D/3-D toggle (a flat square beside a box seen from
// above a corner), left of the zoom buttons.
#include "MaterialPreviewArt.h"

#include "EditButtonArt.h"
#include "EditScreenColours.h"

namespace
{
using Shape = ArtCanvas::Shape;

constexpr int TerrainWidth = 24;
constexpr int TerrainHeight = 20;
constexpr int StyleWidth = 24;
constexpr int StyleHeight = 18;

// Two peaks on a ridge with the arrow of a fresh sample dropping onto them.
Shape TerrainGlyph()
{
    const Shape range = Polygon({{4.0, 16.0},
                                 {8.5, 9.0},
                                 {11.0, 12.0},
                                 {14.5, 7.0},
                                 {20.0, 16.0}});
    const Shape snow = Polygon({{13.2, 8.9}, {14.5, 7.0}, {15.9, 9.1}, {14.6, 8.4}});
    const Shape arrow = Any({Stroke(18.5, 2.5, 18.5, 6.8, 0.8), Polygon({{16.4, 6.0}, {20.6, 6.0}, {18.5, 8.6}})});
    return Any({Without(range, snow), arrow});
}

// A flat outlined square, then an outlined box: its top face and front.
Shape StyleGlyph()
{
    const Shape flat = Without(Rectangle(3.0, 6.0, 10.0, 13.0), Rectangle(4.3, 7.3, 8.7, 11.7));
    const double left = 13.0;
    const double right = 21.5;
    const Shape box = Any({Stroke(left, 8.0, left + 3.0, 5.0, 0.6), Stroke(left + 3.0, 5.0, right, 5.0, 0.6),
                           Stroke(right, 5.0, right, 11.0, 0.6), Stroke(right, 11.0, right - 3.0, 14.0, 0.6),
                           Stroke(left, 8.0, right - 3.0, 8.0, 0.6), Stroke(right - 3.0, 8.0, right, 5.0, 0.6),
                           Stroke(left, 8.0, left, 14.0, 0.6), Stroke(left, 14.0, right - 3.0, 14.0, 0.6),
                           Stroke(right - 3.0, 8.0, right - 3.0, 14.0, 0.6)});
    return Any({flat, box});
}
} // namespace

bool WriteMaterialPreviewArt(const std::string& folder)
{
    using editcolours::ToolBar;
    bool ok = WriteGlyphButton(folder, "mui_preview_terrain.sts", "preview_terrain", TerrainWidth, TerrainHeight,
                               ToolBar, ButtonStates::Push, TerrainGlyph(),
                               "Material preview: sample the planet again (mountains under a falling arrow).");
    ok = WriteGlyphButton(folder, "mui_preview_2D3D.sts", "preview_2d3d", StyleWidth, StyleHeight, ToolBar,
                          ButtonStates::Toggle, StyleGlyph(),
                          "Material preview: 2-D or 3-D picture (a square and a box); on while 3-D.") &&
         ok;
    return ok;
}
