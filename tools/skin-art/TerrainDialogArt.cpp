// The terrain dialogs' OK buttons stand where the skinned dialogs' OK
// button stands, in its size and face; only the glyph says which way the
// data goes. Their title icon is the editors' "terrianexp" icon.
#include "TerrainDialogArt.h"

#include "ArtCanvas.h"
#include "BrowseArt.h"
#include "ButtonFaces.h"
#include "EditScreenColours.h"

namespace
{
using Shape = ArtCanvas::Shape;

constexpr int Size = 24;

// An open tray at the bottom of the face.
Shape TrayShape()
{
    return Any({Stroke(6, 13, 6, 18, 0.95), Stroke(6, 18, 18, 18, 0.95), Stroke(18, 18, 18, 13, 0.95)});
}

// An upright arrow over the tray's middle, from tail to tip.
Shape Arrow(double tail, double tip)
{
    const double base = tip < tail ? tip + 4.5 : tip - 4.5;
    return Any({Stroke(12, tail, 12, base, 1.1), Polygon({{12, tip}, {16, base}, {8, base}})});
}

ArtCanvas Face(const FaceLook& look, const Shape& arrow)
{
    ArtCanvas art(Size, Size, editcolours::EditorGround);
    CaptionFace(art, look);
    const bool dim = look.lit < 0.1;
    const double drop = look.sunken ? 0.5 : 0.0;
    const Shape tray = Shifted(TrayShape(), drop, drop);
    const Shape placed = Shifted(arrow, drop, drop);
    art.Fill(Shifted(Any({tray, placed}), 0.6, 0.7), Rgb(0, 0, 0, dim ? 0.15 : 0.45));
    art.Fill(tray, dim ? Rgb(110, 114, 120) : look.lit > 0.25 ? Rgb(236, 238, 242) : Rgb(196, 200, 208));
    art.Fill(placed, dim ? Rgb(120, 124, 130) : look.lit > 0.25 ? Rgb(160, 236, 160) : Rgb(118, 208, 120));
    return art;
}
} // namespace

bool WriteTerrainDialogArt(const std::string& folder)
{
    bool ok = WritePushSet(folder, "mui_dialog_export_states.sts", "dialog_export", Size, Size,
                           "Export dialogs' OK button, \"Export\": a green arrow rising out of a tray.",
                           [](const FaceLook& look) { return Face(look, Arrow(15.5, 4.5)); });
    ok = WritePushSet(folder, "mui_dialog_import_states.sts", "dialog_import", Size, Size,
                      "Terrain import dialog's OK button, \"Import\": a green arrow dropping into a tray.",
                      [](const FaceLook& look) { return Face(look, Arrow(4, 15.5)); }) &&
         ok;
    return ok;
}
