// The finished art of the navigation gauges panel: a title strip and a
// dark screen with recessed wells behind each group of instruments, etched
// labels, the bevelled step buttons of the compass in every state, sunken
// number fields, the globe's shading list, status field and picture, and
// the bar that joins the callipers' hub to their arms.
#include "GaugesPanelArt.h"

#include "ArtCanvas.h"
#include "ArtCaption.h"
#include "BrowseArt.h"
#include "ButtonFaces.h"
#include "TextWidgetArt.h"

#include <cmath>
#include <string>

namespace
{
using Shape = ArtCanvas::Shape;

const ArtColour Plate = Rgb(90, 92, 96);
const ArtColour WellFloor = Rgb(30, 33, 37);
const ArtColour Accent = Rgb(245, 160, 70);
const ArtColour Label = Rgb(176, 182, 190);
// The top picture's height; the frame picture starts there.
constexpr int TopHeight = 26;

// A well of the screen in panel coordinates, drawn into the frame picture.
void Well(ArtCanvas& art, const Shape& outer, const Shape& inner)
{
    art.Fill(outer, Rgb(16, 17, 20));
    art.Fill(inner, WellFloor);
    art.Fill(Without(inner, Shifted(inner, 0, 2)), Rgb(0, 0, 0, 0.5));
}

Shape PanelBox(double x0, double y0, double x1, double y1, double radius)
{
    return RoundedRectangle(x0, y0 - TopHeight, x1, y1 - TopHeight, radius);
}

void Etch(ArtCanvas& art, const std::string& text, double x, double centreY, int height = 11)
{
    Caption(art.Width(), art.Height(), text, height, x, centreY - TopHeight, false).Draw(art, Label, 0.8);
}

ArtCanvas TopStrip()
{
    ArtCanvas art(689, TopHeight, Plate);
    art.Fill(Everywhere(), Vertical(Rgb(112, 115, 121), Rgb(84, 87, 92), 0, TopHeight));
    art.Fill(Rectangle(0, 0, 689, 1), Rgb(255, 255, 255, 0.35));
    art.Fill(Rectangle(0, TopHeight - 2, 689, TopHeight - 1), Rgb(0, 0, 0, 0.35));
    art.Fill(Rectangle(0, TopHeight - 1, 689, TopHeight), Rgb(255, 255, 255, 0.2));
    for (const double x : {8.0, 681.0})
    {
        art.Fill(Disc(x, 12, 3.2), Rgb(70, 73, 78));
        art.Fill(Disc(x, 12, 2.5), [=](double px, double py) {
            return Mix(Rgb(235, 237, 240), Rgb(130, 134, 140), (px - x + py - 12 + 3) / 6);
        });
        art.Fill(Stroke(x - 1.8, 13.8, x + 1.8, 10.2, 0.45), Rgb(70, 73, 78));
    }
    Caption(689, TopHeight, "Navigation", 14, 16, 12).Draw(art, Accent);
    return art;
}

ArtCanvas Screen()
{
    ArtCanvas art(689, 260 - TopHeight, Plate);
    art.Fill(Everywhere(), [](double, double y) { return Mix(Rgb(96, 99, 105), Rgb(70, 73, 78), y / 234.0); });
    // The wells end above row 244, the last the panel area shows, so their
    // lower rims are seen.
    // Compass and horizon with pitch and roll.
    Well(art, PanelBox(9, 27, 267, 240, 7), PanelBox(10, 28, 266, 239, 6));
    // Callipers and the altitude wheel.
    Well(art, PanelBox(271, 27, 453, 167, 7), PanelBox(272, 28, 452, 166, 6));
    // Position, globe and map.
    Well(art, Any({PanelBox(455, 27, 681, 240, 7), PanelBox(399, 175, 681, 240, 7)}),
         Any({PanelBox(456, 28, 680, 239, 6), PanelBox(400, 176, 680, 239, 6)}));
    Etch(art, "Pitch", 176, 64);
    Etch(art, "Roll", 176, 86);
    Etch(art, "Field of view", 368, 58);
    Etch(art, "Altitude", 326, 122);
    Etch(art, "Position", 460, 44);
    return art;
}

// A chevron pointing left (direction -1) or right (1).
Shape StepArrow(double w, double h, int direction)
{
    const double cx = w / 2 + direction * 1.5;
    const double cy = h / 2;
    return Polygon({{cx + direction * 4.5, cy}, {cx - direction * 3.5, cy - 6}, {cx - direction * 3.5, cy + 6}});
}

bool WriteStepButton(const std::string& folder, const char* script, const char* prefix, int direction)
{
    constexpr int W = 26;
    constexpr int H = 24;
    return WriteStateSet(folder, script, prefix, W, H, "Compass step button: a bevelled face with an arrow.",
                         [direction](const FaceLook& look) {
                             ArtCanvas art(W, H, WellFloor);
                             CaptionFace(art, look, 4);
                             const double press = look.sunken ? 0.5 : 0.0;
                             const Shape arrow = Shifted(StepArrow(W, H - 1, direction), press, press);
                             const bool dim = look.lit < 0.1;
                             art.Fill(Shifted(arrow, 0.6, 0.8), Rgb(0, 0, 0, dim ? 0.15 : 0.4));
                             art.Fill(arrow, dim ? Rgb(128, 132, 138) : look.glow > 0 ? Accent : Rgb(234, 237, 242));
                             return art;
                         });
}

// A sunken number field; a margin of the well's floor on its left for the
// altitude field, whose left edge lies under the altitude wheel.
bool WriteField(const std::string& folder, const char* script, const char* png, int w, int margin)
{
    ArtCanvas field(w - margin, 18, WellFloor);
    EditField(field, w - margin, 18);
    ArtCanvas art(w, 18, WellFloor);
    art.Place(field, margin, 0);
    const std::string text = "size rgb " + std::to_string(w) +
                             " 18\n# Navigation gauges: a sunken number field.\ncopy " + png +
                             "\nassign image\nedit " + std::to_string(margin + 3) + " 1 " +
                             std::to_string(w - margin - 6) + " 16 mui_editor_fg mui_pp_selected bui_status_text\nfinish\n";
    return art.WriteColour(folder, png) && WriteText(folder, script, text);
}

bool WriteShadingList(const std::string& folder)
{
    return WriteListBoxSkin(folder, "bui_nav_gpsmode.lbs", "nav_gpsmode", 100, 20,
                            [](double, double) { return WellFloor; },
                            "Globe shading list: a raised face with the drop arrow.",
                            "lbText 6 2 70 16 mui_editor_fg\nlbExpand 120 mui_pp_bg mui_pp_selected white\n");
}

// The globe's picture: a bezel ring about the disc of radius 60 whose
// square starts at (15, 15), over the well's floor.
ArtCanvas GlobePicture()
{
    ArtCanvas art(150, 150, WellFloor);
    art.Fill(Ring(75, 75, 60.5, 66), [](double x, double y) {
        return Mix(Rgb(200, 204, 210), Rgb(70, 74, 80), (x + y - 80) / 120.0);
    });
    art.Fill(Ring(75, 75, 66, 67), Rgb(12, 13, 15));
    art.Fill(Disc(75, 75, 60.5), [](double x, double y) {
        const double d = std::hypot(x - 60, y - 58) / 80.0;
        return Mix(Rgb(22, 34, 58), Rgb(6, 9, 16), d);
    });
    return art;
}

ArtCanvas JoiningBar()
{
    ArtCanvas art(28, 3, WellFloor);
    art.Fill(Rectangle(0, 0, 28, 3), Vertical(Rgb(255, 205, 140), Rgb(170, 95, 30), 0, 3));
    return art;
}
} // namespace

bool WriteGaugesPanelArt(const std::string& folder)
{
    bool ok = WritePicture(folder, "nav_frame_top.png", "bui_nav_frame_top.sts", TopStrip(),
                           "Navigation gauges panel: the title strip.");
    ok = WritePicture(folder, "nav_frame.png", "bui_nav_frame.sts", Screen(),
                      "Navigation gauges panel: the screen with the instruments' wells.") &&
         ok;
    ok = WriteStepButton(folder, "bui_nav_back_states.sts", "nav_step_back", -1) && ok;
    ok = WriteStepButton(folder, "bui_nav_forward_states.sts", "nav_step_forward", 1) && ok;
    ok = WriteField(folder, "bui_nav_alt_edit.sts", "nav_alt_field.png", 90, 9) && ok;
    ok = WriteField(folder, "bui_nav_unit_edit.sts", "nav_unit_field.png", 34, 0) && ok;
    ok = WriteField(folder, "bui_nav_lat_edit.sts", "nav_lat_field.png", 54, 0) && ok;
    // The place fields: wide enough for "179° 59' W", left of the globe.
    ok = WriteField(folder, "bui_nav_long_edit.sts", "nav_long_field.png", 64, 0) && ok;
    ok = WriteField(folder, "bui_nav_gps_text.sts", "nav_gps_field.png", 68, 0) && ok;
    ok = WriteShadingList(folder) && ok;
    ok = WritePicture(folder, "nav_gps_globe.png", "bui_nav_gps_bg.sts", GlobePicture(),
                      "Navigation gauges panel: the globe's bezel and dark disc.") &&
         ok;
    ok = WritePicture(folder, "nav_angclip_join.png", "bui_nav_AngClipJoin.sts", JoiningBar(),
                      "Callipers of the gauges panel: the bar from the hub.") &&
         ok;
    return ok;
}
