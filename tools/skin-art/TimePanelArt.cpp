/*
 * Paints the time panel's plate and its degree field in memory and writes both out as pictures
 * with image scripts. WriteTimePanelArt is the way in: it checks for the caption fonts, has Plate
 * paint the whole 689 x 244 panel, and passes that canvas to WritePanelFrame with the header's
 * height. WriteField then makes the field skin separately. Plate works from back to front (steel,
 * screen, bays, captions), so later fills cover earlier ones. The constants at the top tie the
 * parts together, placing the dials, fields and labels in the same panel pixels.
 */
#include "TimePanelArt.h"

#include <cmath>

#include "ArtCanvas.h"
#include "ArtCaption.h"
#include "BrowseArt.h"
#include "TextWidgetArt.h"

namespace
{
constexpr int Width = 689;
constexpr int TimeHeight = 244;
// Plate's screen starts at a literal 36 (37 for its inner face), so those numbers have to move
// together with this height.
constexpr int TopHeight = 36;
constexpr int FieldWidth = 80;
constexpr int FieldHeight = 22;
const ArtColour Accent = Rgb(240, 200, 90);
const ArtColour Label = Rgb(222, 226, 232);

// The dials' faces (150 x 150) and the fields, by their top-left corners in
// panel pixels.
constexpr int DialSize = 150;
struct Dial
{
    double x;
    double y;
    const char* name;
};
constexpr Dial Dials[] = {{85, 56, "Time of Day"}, {284, 57, "Time of Year"}};
constexpr int FieldX = 585;
// FieldY and FieldNames are paired by index, and the loop in Plate runs to a literal 2; a new
// field needs an entry in both and a higher bound.
constexpr int FieldY[] = {100, 148};
const char* const FieldNames[] = {"Day", "Year"};

// A screw head sunk into the plate.
void Screw(ArtCanvas& art, double x, double y)
{
    art.Fill(Disc(x, y, 3.2), Rgb(70, 73, 78));
    // The shading runs diagonally: 1.5 pixels up and left of the centre gives 0 (light), the
    // centre 0.5, and 1.5 down and right 1 (dark).
    art.Fill(Disc(x, y, 2.5),
             [=](double px, double py) { return Mix(Rgb(235, 237, 240), Rgb(130, 134, 140), (px - x + py - y + 3) / 6); });
    art.Fill(Stroke(x - 1.8, y + 1.8, x + 1.8, y - 1.8, 0.45), Rgb(70, 73, 78));
}

// The sunken bay a dial's square face is set into: dark along its top,
// lit along its bottom, a screw at each corner.
void DialBay(ArtCanvas& art, const Dial& dial)
{
    // The bay reaches 5 pixels past the face on each side: a dial at y 56 gets a bay from 51 to
    // 211, which leaves room for its name at 220.
    const double x0 = dial.x - 5;
    const double y0 = dial.y - 5;
    const double x1 = dial.x + DialSize + 5;
    const double y1 = dial.y + DialSize + 5;
    // The second fill is inset by 2 and covers the middle of the first, so the gradient stays
    // visible as a two-pixel rim.
    art.Fill(RoundedRectangle(x0, y0, x1, y1, 6), Vertical(Rgb(12, 13, 15), Rgb(128, 132, 140), y0, y1));
    art.Fill(RoundedRectangle(x0 + 2, y0 + 2, x1 - 2, y1 - 2, 4), Rgb(20, 21, 24));
}

// The whole panel: a steel header with the name, a dark screen below with
// the dial wells, their names and the field labels.
ArtCanvas Plate()
{
    ArtCanvas art(Width, TimeHeight, Rgb(90, 92, 96));
    // The fraction passes 1 below the header, where the screen covers all but a 10-pixel margin.
    art.Fill(Everywhere(), [](double, double y) { return Mix(Rgb(118, 121, 127), Rgb(84, 87, 92), y / TopHeight); });
    art.Fill(Rectangle(0, 0, Width, 1), Rgb(255, 255, 255, 0.35));
    // A dark row at y 27 with a light row right under it reads as a groove across the header.
    art.Fill(Rectangle(0, TopHeight - 9, Width, TopHeight - 8), Rgb(0, 0, 0, 0.35));
    art.Fill(Rectangle(0, TopHeight - 8, Width, TopHeight - 7), Rgb(255, 255, 255, 0.3));
    art.Fill(RoundedRectangle(10, 36, Width - 10, TimeHeight - 10, 7), Rgb(24, 26, 29));
    // The glow is 1 at (344.5, 60) and falls off as a Gaussian: about 0.52 at the left edge on
    // that row, and about 0.13 at mid-width near y 230.
    art.Fill(RoundedRectangle(11, 37, Width - 11, TimeHeight - 11, 6), [](double x, double y) {
        const double glow = std::exp(-std::pow((x - Width / 2.0) / (Width * 0.6), 2) - std::pow((y - 60) / 120.0, 2));
        return Mix(Rgb(30, 33, 37), Rgb(52, 58, 66), glow);
    });
    // Taking away the same shape started 2 pixels lower leaves a thin strip, the shadow under the
    // screen's top edge.
    art.Fill(Without(RoundedRectangle(11, 37, Width - 11, TimeHeight - 11, 6),
                     RoundedRectangle(11, 39, Width - 11, TimeHeight - 11, 6)),
             Rgb(0, 0, 0, 0.5));
    for (const double x : {8.0, Width - 8.0})
        for (const double y : {8.0, TimeHeight - 5.0})
            Screw(art, x, y);
    Caption(Width, TimeHeight, "Time Control Panel", 13, 14, 12).Draw(art, Accent);

    for (const Dial& dial : Dials)
    {
        DialBay(art, dial);
        const int w = Caption::Measure(dial.name, 11);
        Caption(Width, TimeHeight, dial.name, 11, dial.x + DialSize / 2.0 - w / 2.0, dial.y + DialSize + 14)
            .Draw(art, Accent);
    }
    for (int i = 0; i < 2; ++i)
    {
        const double top = FieldY[i];
        // A bevelled bay the field is set into.
        art.Fill(RoundedRectangle(FieldX - 3, top - 3, FieldX + FieldWidth + 3, top + FieldHeight + 3, 5),
                 Vertical(Rgb(20, 21, 24), Rgb(110, 114, 122), top - 3, top + FieldHeight + 3));
        const int w = Caption::Measure(FieldNames[i], 11);
        // Subtracting the measured width aligns the labels on the right, so both end at x 573
        // whatever their length.
        Caption(Width, TimeHeight, FieldNames[i], 11, FieldX - 12 - w, top + FieldHeight / 2.0).Draw(art, Label);
        Caption(Width, TimeHeight, "\u00b0", 13, FieldX + FieldWidth + 6, top + FieldHeight / 2.0 - 2).Draw(art, Label);
    }
    return art;
}

bool WriteField(const std::string& folder)
{
    // The script repeats the picture's size and insets the text by 6 and 3 pixels per side, giving
    // 68 x 16 for the 80 x 22 field. It is written only if the picture succeeded.
    ArtCanvas art(FieldWidth, FieldHeight, Rgb(40, 43, 48));
    EditField(art, FieldWidth, FieldHeight);
    const std::string text = "size rgb " + std::to_string(FieldWidth) + " " + std::to_string(FieldHeight) +
                             "\n# Time panel degree field: a dark well with light text.\ncopy time_field.png\n"
                             "assign image\nedit 6 3 " +
                             std::to_string(FieldWidth - 12) + " " + std::to_string(FieldHeight - 6) +
                             " status_text mui_pp_selected\nfinish\n";
    return art.WriteColour(folder, "time_field.png") && WriteText(folder, "time_edit.sts", text);
}
} // namespace

bool WriteTimePanelArt(const std::string& folder)
{
    // Plate measures and draws captions, so the fonts are checked before anything is painted or
    // written.
    if (!Caption::FontsPresent())
        return false;
    const bool ok = WritePanelFrame(folder, Plate(), TopHeight, "time", "Time panel: the header with the panel's name.",
                                    "Time panel: the screen with the dial wells and the field labels.");
    // WriteField stands before ok so that the field is still written when the frame has failed.
    return WriteField(folder) && ok;
}
