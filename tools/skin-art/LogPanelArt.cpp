// The browse log panel: a red-tinged steel header over a dark screen with
// the thumbnail's bay, the entry's labelled wells and the movie corner; the
// add, remove, jump and movie buttons on the bevelled face, the scroll
// bar's tabs, the movie slider and the panel's fields.
#include "LogPanelArt.h"

#include <cmath>
#include <string>

#include "ArtCanvas.h"
#include "ArtCaption.h"
#include "BrowseArt.h"
#include "ButtonFaces.h"
#include "TextWidgetArt.h"

namespace
{
using Shape = ArtCanvas::Shape;

constexpr int LogWidth = 689;
constexpr int LogHeight = 244;
constexpr int LogTopHeight = 22;
const ArtColour Accent = Rgb(240, 120, 110);
const ArtColour Label = Rgb(214, 218, 224);
const ArtColour Glyph = Rgb(234, 237, 242);
const ArtColour GlyphOn = Rgb(255, 206, 196);
const ArtColour GlyphDim = Rgb(128, 132, 138);
const ArtColour Screen = Rgb(34, 36, 40);

// Icons centred in a face of width w and height h; the second form is
// shown while a toggle is on.
Shape PlusIcon(double, double h) { return Any({Rectangle(9, h / 2 - 1, 17, h / 2 + 1), Rectangle(12, h / 2 - 4, 14, h / 2 + 4)}); }

Shape MinusIcon(double, double h) { return Rectangle(9, h / 2 - 1, 17, h / 2 + 1); }

Shape StartIcon(double w, double h)
{
    return Any({Rectangle(w / 2 - 6, h / 2 - 4, w / 2 - 4, h / 2 + 4), Triangle(w / 2 - 4, h / 2, w / 2 + 4, 4)});
}

Shape EndIcon(double w, double h)
{
    return Any({Rectangle(w / 2 + 4, h / 2 - 4, w / 2 + 6, h / 2 + 4), Triangle(w / 2 + 4, h / 2, w / 2 - 4, 4)});
}

Shape PlayIcon(double w, double h) { return Triangle(w / 2 + 5, h / 2, w / 2 - 4, 4.5); }

Shape PauseIcon(double w, double h)
{
    return Any({Rectangle(w / 2 - 4, h / 2 - 4, w / 2 - 1, h / 2 + 4), Rectangle(w / 2 + 1, h / 2 - 4, w / 2 + 4, h / 2 + 4)});
}

// A bent arrow: go there.
Shape JumpIcon(double w, double h)
{
    const double cy = h / 2;
    return Any({Stroke(w / 2 - 8, cy + 3, w / 2 - 8, cy - 1, 0.9), Stroke(w / 2 - 8, cy - 1, w / 2 + 3, cy - 1, 0.9),
                Triangle(w / 2 + 8, cy - 1, w / 2 + 3, 3.5)});
}

using Icon = Shape (*)(double, double);

struct StateSet
{
    const char* script;
    const char* prefix;
    int width;
    int height;
    Icon icon;
    Icon onIcon;
    // Drawn right of the icon; null for none.
    const char* caption;
    const char* comment;
};

const StateSet Sets[] = {
    {"log_add_states.sts", "log_add", 86, 20, PlusIcon, PlusIcon, "Add Entry", "Log panel: add an entry of the view."},
    {"log_delete_states.sts", "log_delete", 86, 20, MinusIcon, MinusIcon, "Remove", "Log panel: remove the entry."},
    {"log_jump_states.sts", "log_jump", 40, 14, JumpIcon, JumpIcon, nullptr, "Log panel: jump to the entry."},
    {"log_timedownarrow_states.sts", "log_moviestart", 24, 14, StartIcon, StartIcon, nullptr,
     "Log panel: go to the start of the movie."},
    {"log_timeuparrow_states.sts", "log_movieend", 24, 14, EndIcon, EndIcon, nullptr,
     "Log panel: go to the end of the movie."},
    {"log_playmovie_states.sts", "log_playmovie", 26, 14, PlayIcon, PauseIcon, nullptr,
     "Log panel: play toggle, a pause sign while it plays."},
};

// One picture per button state: the bevelled face, the icon with its
// shadow, the caption; pressed faces move their glyphs down a half pixel.
bool WriteStates(const std::string& folder, const StateSet& set)
{
    return WriteStateSet(folder, set.script, set.prefix, set.width, set.height, set.comment, [&](const FaceLook& look) {
        ArtCanvas art(set.width, set.height, Screen);
        CaptionFace(art, look, set.height < 16 ? 3.5 : 4.5);
        const double press = look.sunken ? 0.5 : 0.0;
        const bool dim = look.lit < 0.1;
        const bool on = look.glow > 0;
        const ArtColour ink = dim ? GlyphDim : on ? GlyphOn : Glyph;
        const Shape icon = Shifted((on ? set.onIcon : set.icon)(set.width, set.height - 1), press, press);
        art.Fill(Shifted(icon, 0.6, 0.8), Rgb(0, 0, 0, dim ? 0.15 : 0.45));
        art.Fill(icon, ink);
        if (set.caption != nullptr)
            Caption(set.width, set.height, set.caption, 11, 22 + press, set.height / 2.0 - 0.5 + press).Draw(art, ink);
        return art;
    });
}

// A well sunk into the screen, lit along its lower edge.
void Well(ArtCanvas& art, double x0, double y0, double x1, double y1)
{
    art.Fill(RoundedRectangle(x0 - 1, y0 - 1, x1 + 1, y1 + 1, 4), Vertical(Rgb(8, 9, 10), Rgb(110, 114, 122), y0, y1));
    art.Fill(RoundedRectangle(x0 + 0.5, y0 + 0.5, x1 - 0.5, y1 - 0.5, 3), Rgb(22, 24, 27));
}

void Text(ArtCanvas& art, const char* text, int size, double x, double cy, const ArtColour& colour = Label)
{
    Caption(art.Width(), art.Height(), text, size, x, cy, false).Draw(art, colour);
}

// A label ending at right.
void RightText(ArtCanvas& art, const char* text, double right, double cy)
{
    Text(art, text, 10, right - Caption::Measure(text, 10, false), cy);
}

void Screw(ArtCanvas& art, double x, double y)
{
    art.Fill(Disc(x, y, 3.2), Rgb(50, 53, 58));
    art.Fill(Disc(x, y, 2.5),
             [=](double px, double py) { return Mix(Rgb(220, 222, 226), Rgb(110, 114, 120), (px - x + py - y + 3) / 6); });
    art.Fill(Stroke(x - 1.8, y + 1.8, x + 1.8, y - 1.8, 0.45), Rgb(50, 53, 58));
}

// The whole panel in panel pixels; the header and the screen are cut from it.
ArtCanvas Plate()
{
    ArtCanvas art(LogWidth, LogHeight, Rgb(90, 92, 96));
    art.Fill(Everywhere(), [](double, double y) {
        return y < LogTopHeight
                   ? Mix(Rgb(176, 160, 160), Rgb(128, 118, 119), y / LogTopHeight)
                   : Mix(Rgb(78, 80, 86), Rgb(56, 58, 63), (y - LogTopHeight) / (LogHeight - LogTopHeight));
    });
    art.Fill(Rectangle(0, 0, LogWidth, 1), Rgb(255, 255, 255, 0.4));
    art.Fill(Rectangle(0, LogTopHeight - 1, LogWidth, LogTopHeight), Rgb(0, 0, 0, 0.5));
    art.Fill(Rectangle(0, LogTopHeight, LogWidth, LogTopHeight + 1), Rgb(255, 255, 255, 0.2));
    art.Fill(RoundedRectangle(204, 3, 372, 19, 4), Rgb(60, 56, 58));
    art.Fill(RoundedRectangle(205, 4, 371, 18, 3.5), Rgb(38, 36, 38));
    Caption(LogWidth, LogHeight, "Log Entries", 12, 214, 11).Draw(art, Accent);

    // The scroll bar's channel, the number and the thumbnail's bay.
    Well(art, 13, 36, 30, 234);
    Text(art, "No.", 10, 38, 40);
    Well(art, 74, 23, 176, 125);

    // The movie corner: times, transport and slider.
    Well(art, 34, 130, 204, 180);
    RightText(art, "Total", 57, 138);
    RightText(art, "Time", 57, 153);

    // The entry's places and times.
    RightText(art, "Year", 464, 37);
    RightText(art, "Day", 464, 51);
    RightText(art, "Lat", 616, 37);
    RightText(art, "Long", 616, 51);
    // Narrow enough that the fields at 620 end inside the panel.
    Well(art, 466, 29, 534, 59);
    Well(art, 618, 29, 686, 59);

    // Title and description.
    RightText(art, "Title", 211, 71);
    RightText(art, "Notes", 241, 95);
    Well(art, 242, 84, 550, 200);

    for (const double x : {7.0, LogWidth - 7.0})
        Screw(art, x, LogHeight - 7);
    return art;
}

struct FieldSkin
{
    const char* script;
    const char* png;
    int width;
    int height;
    const char* comment;
};

const FieldSkin Fields[] = {
    {"log_Num_edit.sts", "log_field_number.png", 36, 18, "Log panel: the entry's number."},
    {"log_title_edit.sts", "log_field_title.png", 300, 20, "Log panel: the entry's title."},
    {"log_other_edit.sts", "log_field_other.png", 64, 14, "Log panel: year, rotation, latitude and longitude."},
    {"log_duration_edit.sts", "log_field_duration.png", 70, 14, "Log panel: the movie's length and time."},
};

bool WriteField(const std::string& folder, const FieldSkin& field)
{
    ArtCanvas art(field.width, field.height, Screen);
    EditField(art, field.width, field.height);
    const int inset = field.height >= 18 ? 2 : 1;
    const std::string text = "size rgb " + std::to_string(field.width) + " " + std::to_string(field.height) + "\n# " +
                             field.comment + "\ncopy " + field.png + "\nassign image\nedit 4 " +
                             std::to_string(inset) + " " + std::to_string(field.width - 8) + " " +
                             std::to_string(field.height - 2 * inset) + " status_text mui_pp_selected" +
                             "\nfinish\n";
    return art.WriteColour(folder, field.png) && WriteText(folder, field.script, text);
}

// The description box: a tall field whose right strip holds the scroll bar.
bool WriteDescription(const std::string& folder)
{
    ArtCanvas art(300, 112, Screen);
    EditField(art, 300, 112);
    art.Fill(Rectangle(283, 4, 284, 108), Rgb(20, 21, 24));
    art.Fill(Rectangle(284, 4, 285, 108), Rgb(70, 74, 80));
    return art.WriteColour(folder, "log_field_description.png") &&
           WriteText(folder, "log_descript_edit.sts",
                     "size rgb 300 112\n# Log panel: the entry's description, its scroll bar in the right strip.\n"
                     "copy log_field_description.png\nassign image\nedit 5 4 290 104 status_text mui_pp_selected\n"
                     "finish\n");
}

// The scroll bar's tab: a rounded steel grip with ridges, and at either end
// an arrow pointing the way it can still go.
ArtCanvas ScrollTab(int arrow)
{
    ArtCanvas art(12, 24, Screen);
    art.Fill(RoundedRectangle(0, 0, 12, 24, 4), Rgb(20, 21, 24));
    art.Fill(RoundedRectangle(1, 1, 11, 23, 3.5), [](double x, double) { return Mix(Rgb(250, 170, 160), Rgb(150, 70, 64), x / 12); });
    art.Fill(Without(RoundedRectangle(1, 1, 11, 23, 3.5), RoundedRectangle(2, 2, 11, 23, 3.5)), Rgb(255, 255, 255, 0.45));
    if (arrow == 0)
        for (const double y : {8.0, 11.0, 14.0})
        {
            art.Fill(Rectangle(3, y, 9, y + 1), Rgb(90, 40, 36, 0.8));
            art.Fill(Rectangle(3, y + 1, 9, y + 2), Rgb(255, 230, 226, 0.6));
        }
    if (arrow < 0)
        art.Fill(Polygon({{2.5, 15}, {6, 8}, {9.5, 15}}), Rgb(70, 24, 20));
    if (arrow > 0)
        art.Fill(Polygon({{2.5, 9}, {6, 16}, {9.5, 9}}), Rgb(70, 24, 20));
    return art;
}

// The movie slider: a groove with a film-strip mark in its left inset, and
// a round red knob.
ArtCanvas SliderTrack()
{
    ArtCanvas art(150, 12, Screen);
    art.Fill(RoundedRectangle(1, 1, 15, 11, 2), Rgb(20, 21, 24));
    for (const double x : {3.0, 7.0, 11.0})
        art.Fill(Rectangle(x, 3, x + 2, 5), Rgb(200, 204, 210));
    for (const double x : {3.0, 7.0, 11.0})
        art.Fill(Rectangle(x, 7, x + 2, 9), Rgb(200, 204, 210));
    art.Fill(RoundedRectangle(18, 4, 149, 8, 2), Vertical(Rgb(8, 9, 10), Rgb(110, 114, 122), 4, 8));
    art.Fill(RoundedRectangle(19, 5, 148, 7.5, 1.5), Rgb(70, 28, 26));
    return art;
}

ArtCanvas SliderKnob()
{
    ArtCanvas art(12, 12, Screen);
    art.Fill(Disc(6, 6, 5.8), Rgb(20, 21, 24));
    art.Fill(Disc(6, 6, 5), [](double x, double y) {
        return Mix(Rgb(255, 214, 206), Rgb(176, 60, 52), std::min(1.0, std::hypot(x - 4, y - 4) / 7));
    });
    return art;
}
} // namespace

bool WriteLogPanelArt(const std::string& folder)
{
    if (!Caption::FontsPresent())
        return false;
    bool ok = true;
    for (const StateSet& set : Sets)
        ok = WriteStates(folder, set) && ok;
    ok = WritePanelFrame(folder, Plate(), LogTopHeight, "log", "Log panel: the header.",
                         "Log panel: the screen with the thumbnail's bay, the labelled wells and the movie corner.") &&
         ok;
    for (const FieldSkin& field : Fields)
        ok = WriteField(folder, field) && ok;
    ok = WriteDescription(folder) && ok;
    const struct
    {
        const char* png;
        const char* script;
        ArtCanvas art;
        const char* comment;
    } pictures[] = {
        {"log_scroll_tab.png", "log_scroll_off.sts", ScrollTab(0), "Log panel: the scroll bar's tab between the ends."},
        {"log_scroll_tab_end.png", "log_scroll_up.sts", ScrollTab(-1),
         "Log panel: the scroll bar's tab at the end, pointing back up."},
        {"log_scroll_tab_start.png", "log_scroll_down.sts", ScrollTab(1),
         "Log panel: the scroll bar's tab at the start, pointing down."},
        {"log_movie_track.png", "bui_log_movieslider.sts", SliderTrack(),
         "Log panel: the movie slider's groove, insets 18 and 0."},
        {"log_movie_knob.png", "bui_log_movieknot.sts", SliderKnob(), "Log panel: the movie slider's knob."},
    };
    for (const auto& picture : pictures)
        ok = WritePicture(folder, picture.png, picture.script, picture.art, picture.comment) && ok;
    return ok;
}
