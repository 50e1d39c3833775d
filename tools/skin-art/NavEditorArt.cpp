// The navigation editor's panel: the artificial horizon on the left, the
// typed attitude and position fields in a recess along the top, the globe
// on the right and the map's mode, status and pause in a recess under the
// fields. The horizon's and the globe's pictures are cut from the same
// painting as the background, so they meet it without a seam.
#include "NavEditorArt.h"

#include "ArtCanvas.h"
#include "ArtCaption.h"
#include "BrowseArt.h"
#include "EditScreenColours.h"
#include "TextWidgetArt.h"

#include <cmath>
#include <string>

using namespace editcolours;

namespace
{
using Shape = ArtCanvas::Shape;

constexpr int Width = 512;
constexpr int Height = 202;
// The recesses' floor is the editor body's colour, which the pause
// toggle's corners are painted on.
const ArtColour Floor = EditorGround;
const ArtColour Etched = Rgb(170, 178, 190);
const ArtColour Heading = Rgb(196, 214, 236);

// The panel's layout (the editor places its controls here).
constexpr int GpsX = 366;
constexpr int GpsY = 26;
constexpr int GpsWidth = 138;
constexpr int GpsHeight = 146;
// The globe's square starts at (8, 15) of its picture; radius 60.
constexpr double GlobeCx = GpsX + 8 + 60;
constexpr double GlobeCy = GpsY + 15 + 60;
constexpr double GlobeRadius = 60;
constexpr int HorizonX = 19;
constexpr int HorizonY = 33;
constexpr int HorizonSize = 139;
constexpr int FieldWidth = 68;
constexpr int FieldHeight = 18;
constexpr int AngleX = 197;
constexpr int PlaceX = 314;
constexpr int UpperY = 17;
constexpr int LowerY = 39;
constexpr int StatusWidth = 68;

// A recess cut into the ground: a dark rim, the floor, a shadow under its
// top edge and a light lip along its bottom.
void Recess(ArtCanvas& art, double x0, double y0, double x1, double y1)
{
    art.Fill(RoundedRectangle(x0 - 1, y0 - 1, x1 + 1, y1 + 1, 5), Rgb(20, 21, 24));
    art.Fill(RoundedRectangle(x0, y0, x1, y1, 4), Floor);
    art.Fill(Without(RoundedRectangle(x0, y0, x1, y1, 4), RoundedRectangle(x0, y0 + 1.5, x1, y1, 4)),
             Rgb(0, 0, 0, 0.45));
    art.Fill(Without(RoundedRectangle(x0 - 1, y0 - 1, x1 + 1, y1 + 2, 5),
                     RoundedRectangle(x0 - 1, y0 - 1, x1 + 1, y1 + 1, 5)),
             Rgb(255, 255, 255, 0.14));
}

// An etched label, right-aligned at x and centred on the row centreY.
void LabelRight(ArtCanvas& art, const std::string& text, double x, double centreY, int size)
{
    const double left = x - Caption::Measure(text, size, false);
    Caption(art.Width(), art.Height(), text, size, left, centreY, false).Draw(art, Etched, 0.8);
}

// A heading over an instrument, centred on x.
void Centred(ArtCanvas& art, const std::string& text, double x, double centreY)
{
    const double left = x - Caption::Measure(text, 11) / 2.0;
    Caption(art.Width(), art.Height(), text, 11, left, centreY).Draw(art, Heading);
}

// The globe's bezel about its dark disc.
void Globe(ArtCanvas& art)
{
    const double cx = GlobeCx;
    const double cy = GlobeCy;
    art.Fill(Disc(cx, cy, GlobeRadius + 6), Rgb(16, 17, 20));
    art.Fill(Ring(cx, cy, GlobeRadius + 0.5, GlobeRadius + 5), Vertical(Rgb(178, 182, 190), Rgb(60, 63, 70),
                                                                      cy - GlobeRadius - 5, cy + GlobeRadius + 5));
    art.Fill(Ring(cx, cy, GlobeRadius + 0.5, GlobeRadius + 1.2), Rgb(12, 13, 15));
    art.Fill(Disc(cx, cy, GlobeRadius + 0.5), [=](double x, double y) {
        const double d = std::hypot(x - (cx - 15), y - (cy - 17)) / 80.0;
        return Mix(Rgb(22, 34, 58), Rgb(6, 9, 16), d);
    });
}

ArtCanvas Panel()
{
    ArtCanvas art(Width, Height, PanelGround);
    art.Fill(Rectangle(0, 0, Width, 1), Rgb(255, 255, 255, 0.14));
    art.Fill(Rectangle(0, Height - 1, Width, Height), Rgb(0, 0, 0, 0.35));

    // Typed attitude and position; the recess stops short of the horizon's
    // and the globe's bezels, which the fields run up to.
    Recess(art, 145, 12, 384, 61);
    const int size = 10;
    LabelRight(art, "Pitch", AngleX - 4, UpperY + FieldHeight / 2.0, size);
    LabelRight(art, "Heading", AngleX - 4, LowerY + FieldHeight / 2.0, size);
    LabelRight(art, "Lat", PlaceX - 4, UpperY + FieldHeight / 2.0, size);
    LabelRight(art, "Long", PlaceX - 4, LowerY + FieldHeight / 2.0, size);

    // The map's mode list at (260, 148), its status at (265, 173) and its
    // pause toggle at (335, 174).
    Recess(art, 255, 143, 361, 197);

    Centred(art, "Attitude", HorizonX + 69.5, 17);
    Centred(art, "Position", GlobeCx, 17);
    // How the two instruments are worked, in the space between them.
    Caption(Width, Height, "Drag the dial's handles", 10, 168, 88, false).Draw(art, Etched, 0.8);
    Caption(Width, Height, "to turn the camera; drag", 10, 168, 102, false).Draw(art, Etched, 0.8);
    Caption(Width, Height, "the globe's marker to move it.", 10, 168, 116, false).Draw(art, Etched, 0.8);

    art.Place(HorizonFace(HorizonSize, HorizonSize, 69.5, 69.5, 58.0, Rgb(0, 0, 0, 0)), HorizonX, HorizonY);
    Globe(art);
    return art;
}

ArtCanvas Cut(const ArtCanvas& from, int x, int y, int w, int h)
{
    ArtCanvas part(w, h, Rgb(0, 0, 0));
    part.Place(from, -x, -y);
    return part;
}

} // namespace

bool WriteNavEditorArt(const std::string& folder)
{
    const ArtCanvas panel = Panel();
    bool ok = WritePicture(folder, "navedit_panel.png", "mui_nav_edit_background.sts", panel,
                           "Navigation editor, 512 x 202: the horizon at (19, 33), pitch and heading fields at "
                           "(197, 17) and (197, 39), latitude and longitude at (314, 17) and (314, 39), the globe "
                           "at (366, 26), the map list at (260, 148), status at (265, 173), pause at (335, 174).");
    ok = WritePicture(folder, "navedit_globe.png", "mui_nav_edit_gpsbg.sts", Cut(panel, GpsX, GpsY, GpsWidth, GpsHeight),
                      "Navigation editor: the globe's bezel and dark disc, its square from (8, 15), radius 60; "
                      "cut from the panel at (366, 26).") &&
         ok;
    ok = WritePicture(folder, "navedit_horizon.png", "mui_nav_edit_artbg.sts",
                      Cut(panel, HorizonX, HorizonY, HorizonSize, HorizonSize),
                      "Navigation editor: the artificial horizon's face 139 x 139, centre (69, 69), radius 58; "
                      "cut from the panel at (19, 33).") &&
         ok;
    ok = WriteEditFieldSkin(folder, "mui_nav_edit_field.sts", "navedit_field.png", FieldWidth, FieldHeight, Floor, 3,
                            1, "Navigation editor: a typed pitch, heading, latitude or longitude field.",
                            "bui_status_text") &&
         ok;
    ok = WriteEditFieldSkin(folder, "mui_nav_gps_text.sts", "navedit_status_field.png", StatusWidth, FieldHeight,
                            Floor, 3, 1, "Navigation editor: the map's status field.") &&
         ok;
    ok = WriteListBoxSkin(folder, "mui_nav_gps_mode.lbs", "navedit_mapmode", 100, 20,
                          [](double, double) { return Floor; }, "Navigation editor: the map-mode list.",
                          "lbText 6 2 70 16 mui_editor_fg\nlbExpand 120 mui_pp_bg mui_pp_selected white\n") &&
         ok;
    return ok;
}
