// The navigation console: a compass between two step buttons under the
// header, and a well of five labelled readouts below it.
#include "NavConsoleArt.h"

#include "BrowseArt.h"
#include "ColumnPanelArt.h"
#include "EditButtonArt.h"
#include "EditScreenColours.h"
#include "TextWidgetArt.h"

#include <algorithm>

namespace
{
using Shape = ArtCanvas::Shape;

// The readout layout in panel pixels. Fields run from x 48 to 118, inside the well that ends at
// 119. RowStep equals EditHeight, so the rows touch without a gap; a taller field needs a larger
// step.
constexpr int NavHeight = 158;
constexpr int EditX = 48;
// Wide enough for the longest readout, "600.00 Mm".
constexpr int EditWidth = 70;
constexpr int EditHeight = 16;
constexpr int FirstRow = 71;
constexpr int RowStep = 16;
constexpr int StepWidth = 17;
constexpr int StepHeight = 16;

bool WriteBackground(const std::string& folder)
{
    ColumnPanelArt panel(NavHeight, "Navigation");
    // Behind the compass (21, 26, 80 x 33) and its buttons at (3, 35) and (102, 35).
    panel.Channel(2, 25, 120, 60);
    // Encloses the five rows with 3 pixels above and 2 below: y 68 to 153 of 158.
    panel.Channel(4, FirstRow - 3, 119, FirstRow + 5 * RowStep + 2);
    // One size for all the labels, the largest the longest allows.
    const char* const labels[] = {"Lat", "Long", "Alt (sea)", "Alt (gnd)", "Speed"};
    int size = 12;
    // Keeps the smallest fitting size, so one long label shrinks them all alike. EditX - 8 leaves
    // 40 pixels for the text.
    for (const char* label : labels)
        size = std::min(size, ColumnPanelArt::FittingSize(label, EditX - 8, 12));
    // Labels end 3 pixels before the fields and are centred on their rows: y 79 for the first, 143
    // for the last. The count 5 also appears in the well's height, so a new label changes both.
    for (int row = 0; row < 5; ++row)
        panel.LabelRight(labels[row], EditX - 3, FirstRow + row * RowStep + EditHeight / 2.0, EditX - 8, size);
    // The positions in this text are typed by hand and do not follow the constants.
    return panel.Write(folder, "navconsole_panel.png", "mui_navconsolepanel.sts",
                       "Navigation console, 122 x 158: the compass at (21, 26) between step buttons at (3, 35) and "
                       "(102, 35); labelled readouts at x 48 in rows 16 apart from y 71.");
}

bool WriteCompass(const std::string& folder)
{
    // The prefix must match the picture names in the three scripts below, and 80 their window
    // width.
    bool ok = WriteCompassArt(folder, 80, "navconsole_compass");
    ok = WriteText(folder, "mui_nav_comp_bg.sts",
                   "size rgba 80 33\n# Navigation console compass: the bezel and the index at the centre.\n"
                   "clear black\ncopy navconsole_compass_frame.png\nsetalphafromgrey "
                   "navconsole_compass_frame_alpha.png\nassign image\nfinish\n") &&
         ok;
    // The extra 80 pixels let the window start anywhere within the 321 of a turn and still be
    // filled: 321 + 80 = 401.
    ok = WriteText(folder, "mui_nav_comp_words.sts",
                   "size rgb 401 33\n# Navigation console compass: the heading tape, 321 pixels a turn plus the "
                   "window.\nclear black\ncopy navconsole_compass_tape.png\nassign image\nfinish\n") &&
         ok;
    ok = WriteText(folder, "mui_nav_comp_over.sts",
                   "size rgba 80 33\n# Navigation console compass: the tape curving away at both ends.\nclear "
                   "black\ncopy navconsole_compass_shade.png\nsetalphafromgrey navconsole_compass_shade_alpha.png\n"
                   "assign image\nfinish\n") &&
         ok;
    return ok;
}

// A step button's arrow pointing left (direction -1) or right (1).
Shape StepArrow(int direction)
{
    // Direction must be -1 or 1, since 0 would flatten the arrow. The half pixel shift keeps the
    // pair mirrored about x 8.5: the right arrow spans 6.5 to 12.5, the left one 4.5 to 10.5.
    const double cx = StepWidth / 2.0 + direction * 0.5;
    const double cy = (StepHeight - 1) / 2.0;
    return Polygon({{cx + direction * 3.5, cy}, {cx - direction * 2.5, cy - 4.5}, {cx - direction * 2.5, cy + 4.5}});
}
} // namespace

// Attempts each piece even after a failure and returns false if one failed.
bool WriteNavConsoleArt(const std::string& folder)
{
    bool ok = WriteBackground(folder);
    ok = WriteEditFieldSkin(folder, "mui_navconsole_edit.sts", "navconsole_field.png", EditWidth, EditHeight,
                            editcolours::PanelChannel, 3, 1, "Navigation console: a readout field.") &&
         ok;
    ok = WriteCompass(folder) && ok;
    ok = WriteGlyphButton(folder, "mui_nav_backward_states.sts", "navconsole_back", StepWidth, StepHeight,
                          editcolours::PanelChannel, ButtonStates::Push, StepArrow(-1),
                          "Navigation console: turn the compass back (an arrow left); repeats while held.") &&
         ok;
    ok = WriteGlyphButton(folder, "mui_nav_forward_states.sts", "navconsole_forward", StepWidth, StepHeight,
                          editcolours::PanelChannel, ButtonStates::Push, StepArrow(1),
                          "Navigation console: turn the compass on (an arrow right); repeats while held.") &&
         ok;
    return ok;
}
