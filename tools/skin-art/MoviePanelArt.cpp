// The browse movie panel: a steel header over a dark screen with the time
// line's well, the time readout, the transport console and the duration
// box; transport buttons with their icons on the bevelled face, the record
// button's lamp red, and the panel's fields.
#include "MoviePanelArt.h"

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

// The panel's size in pixels, the space MoviePlate draws in. TopHeight is where the header ends
// and the screen begins. WritePanelFrame gets the same value as the cut, so the gradient break and
// the cut stay on one row.
constexpr int Width = 689;
constexpr int Height = 244;
constexpr int TopHeight = 26;
constexpr int FieldHeight = 20;
const ArtColour MovieLabel = Rgb(222, 226, 232);
const ArtColour MovieGlyph = Rgb(234, 237, 242);
const ArtColour MovieGlyphOn = Rgb(196, 226, 255);
const ArtColour MovieGlyphDim = Rgb(128, 132, 138);
// Floor of the transport and process boxes and also the ground of the button canvases. Sharing one
// constant lets the pixels around a button's rounded face continue the box it stands in.
const ArtColour MovieConsole = Rgb(44, 47, 52);

// Icons, each centred in a button of width w and height h.
Shape JumpBackIcon(double w, double h)
{
    const double cx = w / 2;
    const double cy = h / 2;
    // The first x of Triangle is the tip, the third value the base, the last half the height. In a
    // 36 wide button cx is 18: the bar covers 10 to 12, the triangles 12 to 19 and 19 to 26, so
    // the icon is balanced about the middle.
    return Any({Rectangle(cx - 8, cy - 6, cx - 6, cy + 6), Triangle(cx - 6, cy, cx + 1, 6),
                Triangle(cx + 1, cy, cx + 8, 6)});
}

Shape RewindIcon(double w, double h)
{
    const double cx = w / 2;
    const double cy = h / 2;
    return Any({Triangle(cx - 8, cy, cx, 6), Triangle(cx, cy, cx + 8, 6)});
}

Shape ForwardIcon(double w, double h)
{
    const double cx = w / 2;
    const double cy = h / 2;
    return Any({Triangle(cx + 8, cy, cx, 6), Triangle(cx, cy, cx - 8, 6)});
}

Shape JumpForwardIcon(double w, double h)
{
    const double cx = w / 2;
    const double cy = h / 2;
    // JumpBackIcon mirrored about cx; change both together or the pair stops matching.
    return Any({Rectangle(cx + 6, cy - 6, cx + 8, cy + 6), Triangle(cx + 6, cy, cx - 1, 6),
                Triangle(cx - 1, cy, cx - 8, 6)});
}

Shape StopIcon(double w, double h) { return RoundedRectangle(w / 2 - 5.5, h / 2 - 5.5, w / 2 + 5.5, h / 2 + 5.5, 1); }

// Reaches 7 right but 5 left of the middle: a triangle's weight lies near its base, so an evenly
// placed one would look shifted to the left.
Shape MoviePlayIcon(double w, double h) { return Triangle(w / 2 + 7, h / 2, w / 2 - 5, 7.5); }

// An empty shape for the record button, whose lamp and caption come from DrawLamp. It lets
// WriteButtonSet call the icon function without testing for null.
Shape NoIcon(double, double)
{
    return [](double, double) { return false; };
}

// A movie camera with a small chevron: the menu opens upwards.
Shape MovieCameraIcon(double w, double h)
{
    // Shifted left to make room for the chevron, which is measured from the right edge. At width
    // 36 the camera's body covers x 6 to 18, its lens ends at 23 and the chevron starts near 26.
    const double cx = w / 2 - 3;
    const double cy = h / 2 + 1;
    return Any({RoundedRectangle(cx - 9, cy - 4, cx + 3, cy + 5, 1.5),
                Polygon({{cx + 3, cy}, {cx + 8, cy - 4}, {cx + 8, cy + 5}}),
                Ring(cx - 5.5, cy - 7.5, 1.6, 2.9), Ring(cx - 0.5, cy - 7.5, 1.6, 2.9),
                Stroke(w - 10, cy - 1, w - 7, cy - 4, 0.8), Stroke(w - 7, cy - 4, w - 4, cy - 1, 0.8)});
}

// An arrow turning back on itself: start again.
Shape ClearIcon(double w, double h)
{
    const double cx = w / 2;
    const double cy = h / 2;
    // A ring with its upper right quarter cut away; y grows downwards, so y < cy - 1 is the upper
    // part. The arrowhead below is centred 5.5 above cy, the middle of the radii 4.6 and 6.4, so
    // it continues the arc at the cut.
    const Shape arc = [=](double x, double y) {
        const double r = std::hypot(x - cx, y - cy);
        return r >= 4.6 && r <= 6.4 && !(x > cx && y < cy - 1);
    };
    return Any({arc, Polygon({{cx + 1, cy - 9}, {cx + 6.5, cy - 5.5}, {cx + 1, cy - 2}})});
}

using Icon = Shape (*)(double, double);

// One row of the Buttons table: the image script, the picture names' prefix, the size, the icon
// and the script's comment. With lamp set, DrawLamp paints over the face after the icon.
struct ButtonSet
{
    const char* script;
    const char* prefix;
    int width;
    int height;
    Icon icon;
    bool lamp;
    const char* comment;
};

const ButtonSet Buttons[] = {
    {"movie_jumpback_states.sts", "movie_jumpback", 36, 30, JumpBackIcon, false, "Movie panel: go to start."},
    {"movie_backward_states.sts", "movie_backward", 36, 30, RewindIcon, false, "Movie panel: a frame back, repeating."},
    {"movie_stop_states.sts", "movie_stop", 52, 28, StopIcon, false, "Movie panel: stop."},
    {"movie_play_states.sts", "movie_play", 52, 30, MoviePlayIcon, false, "Movie panel: play toggle."},
    {"movie_record_states.sts", "movie_record", 104, 28, NoIcon, true, "Movie panel: record toggle with its lamp."},
    {"movie_forward_states.sts", "movie_forward", 36, 30, ForwardIcon, false, "Movie panel: a frame on, repeating."},
    {"movie_jumpforward_states.sts", "movie_jumpforward", 36, 30, JumpForwardIcon, false, "Movie panel: go to end."},
    {"movie_camera_states.sts", "movie_camera", 36, 30, MovieCameraIcon, false, "Movie panel: the Process Movie menu."},
    {"movie_reset_states.sts", "movie_reset", 40, 22, ClearIcon, false, "Movie panel: clear the movie."},
};

// The record button: a red lamp, bright while recording, and its caption.
void DrawLamp(ArtCanvas& art, bool on, bool dim, double press)
{
    const double w = art.Width();
    const double h = art.Height();
    const double lx = 24 + press;
    const double cy = h / 2 + press;
    art.Fill(Disc(lx, cy, 7.5), Rgb(20, 8, 8, dim ? 0.3 : 0.7));
    // Dim is tested before on, so a dimmed button keeps a dull lamp even while recording; the halo
    // below follows the same rule.
    const ArtColour lit = dim ? Rgb(120, 70, 70) : on ? Rgb(255, 70, 60) : Rgb(170, 40, 36);
    art.Fill(Disc(lx, cy, 6.2), [=](double x, double y) {
        // Distance from a highlight 2 pixels up and left of the centre, plus a bias towards the
        // lamp's colour. The smaller bias when on widens the pale spot: full colour is reached 5.2
        // pixels out (0.65 * 8), against 3.6 when off.
        const double t = std::hypot(x - lx + 2, y - cy + 2) / 8.0;
        return Mix(Rgb(255, 200, 190), lit, std::min(1.0, t + (on ? 0.35 : 0.55)));
    });
    if (on && !dim)
        art.Fill(Ring(lx, cy, 6.2, 8.0), Rgb(255, 80, 60, 0.35));
    Caption(static_cast<int>(w), static_cast<int>(h), "REC", 11, 40 + press, cy)
        .Draw(art, dim ? MovieGlyphDim : on ? Rgb(255, 210, 200) : MovieGlyph);
}

bool WriteButtonSet(const std::string& folder, const ButtonSet& set)
{
    // WriteStateSet hands the lambda a look and gets a finished canvas back; the look alone
    // decides press, dimming and glow, so one drawing routine serves all the states.
    return WriteStateSet(folder, set.script, set.prefix, set.width, set.height, set.comment, [&](const FaceLook& look) {
        ArtCanvas art(set.width, set.height, MovieConsole);
        CaptionFace(art, look, 5);
        const double press = look.sunken ? 0.5 : 0.0;
        const bool dim = look.lit < 0.1;
        const bool on = look.glow > 0;
        // Centred in the height less 2, which puts the icon a pixel above the canvas's middle: at
        // height 30 its centre is y 14. A sunken face moves it half a pixel right and down.
        const Shape icon = Shifted(set.icon(set.width, set.height - 2), press, press);
        // Built from the already shifted icon, so the shadow follows the press, and painted first
        // so the icon covers all but its offset edge.
        art.Fill(Shifted(icon, 0.6, 0.8), Rgb(0, 0, 0, dim ? 0.15 : 0.45));
        art.Fill(icon, dim ? MovieGlyphDim : on ? MovieGlyphOn : MovieGlyph);
        if (set.lamp)
            DrawLamp(art, on, dim, press);
        return art;
    });
}

// A recessed box on the screen: a dark rim lit along its lower edge.
void Recess(ArtCanvas& art, double x0, double y0, double x1, double y1, const ArtColour& inside)
{
    // Painted from the outside in, each box covering the middle of the one before, so the order
    // matters. The inside starts 1.5 below the top but 1 from the other edges, leaving the dark
    // rim thicker above, as a shadow would.
    art.Fill(RoundedRectangle(x0 - 1, y0 - 1, x1 + 1, y1 + 1, 5), Rgb(120, 124, 132, 0.5));
    art.Fill(RoundedRectangle(x0, y0, x1, y1, 4), Rgb(12, 13, 15));
    art.Fill(RoundedRectangle(x0 + 1, y0 + 1.5, x1 - 1, y1 - 1, 3.5), inside);
}

void MovieText(ArtCanvas& art, const char* text, int size, double x, double cy)
{
    Caption(art.Width(), art.Height(), text, size, x, cy).Draw(art, MovieLabel);
}

// The whole panel in panel pixels; header and screen are cut from it.
ArtCanvas MoviePlate()
{
    ArtCanvas art(Width, Height, Rgb(90, 92, 96));
    // Two gradients that meet without blending at TopHeight: the screen's starts again from its
    // own light tone there, so neither part carries a trace of the other after the cut.
    art.Fill(Everywhere(), [](double, double y) {
        return y < TopHeight ? Mix(Rgb(214, 216, 220), Rgb(170, 173, 179), y / TopHeight)
                             : Mix(Rgb(84, 87, 93), Rgb(60, 63, 68), (y - TopHeight) / (Height - TopHeight));
    });
    art.Fill(Rectangle(0, 0, Width, 1), Rgb(255, 255, 255, 0.4));
    art.Fill(Rectangle(0, TopHeight - 2, Width, TopHeight - 1), Rgb(0, 0, 0, 0.45));
    art.Fill(Rectangle(0, TopHeight - 1, Width, TopHeight), Rgb(255, 255, 255, 0.25));
    // The title's place on the header.
    art.Fill(RoundedRectangle(8, 3, 140, 21, 4), Rgb(60, 63, 68));
    art.Fill(RoundedRectangle(9, 4, 139, 20, 3.5), Rgb(36, 38, 42));

    // The time readout under the header, the time line's well below it.
    Recess(art, 200, 27, 424, 51, Rgb(30, 33, 37));
    // The text is centred on y 39, the middle of the box from 27 to 51. The box must come before
    // the time line's well, whose outline starts at y 49 and covers the box's last rows; swapped,
    // the readout would cut into the well.
    MovieText(art, "Time", 11, 210, 39);
    MovieText(art, "m", 11, 320, 39);
    MovieText(art, "s", 11, 408, 39);
    // Its floor is the time line's own ground, so the line sits flush in it.
    Recess(art, 44, 50, 666, 103, Rgb(90, 92, 96));

    // The transport console and the process corner.
    Recess(art, 70, 117, 304, 226, MovieConsole);
    Recess(art, 312, 104, 410, 150, MovieConsole);

    // The duration box.
    Recess(art, 484, 110, 684, 142, Rgb(30, 33, 37));
    MovieText(art, "Duration", 11, 492, 126);
    // The units stand 65 pixels apart, so a field between them has to fit in that less the width
    // of the "m".
    MovieText(art, "m", 10, 608, 126);
    MovieText(art, "s", 10, 673, 126);

    for (const double x : {8.0, Width - 8.0})
    {
        art.Fill(Disc(x, Height - 6, 3.2), Rgb(50, 53, 58));
        art.Fill(Disc(x, Height - 6, 2.5), [=](double px, double py) {
            // Shades along the diagonal, light at the upper left; at the screw's centre the sum is
            // 3, giving the halfway tone.
            return Mix(Rgb(200, 203, 208), Rgb(110, 114, 120), (px - x + py - Height + 9) / 6);
        });
    }
    return art;
}

// Paints the field's picture and writes a script of the same size around it. The editable area is
// inset 5 pixels at the sides and 2 above and below, so a width of 56 gives "edit 5 2 46 16".
bool WriteField(const std::string& folder, const char* script, const char* png, int width, const char* comment)
{
    ArtCanvas art(width, FieldHeight, Rgb(30, 33, 37));
    EditField(art, width, FieldHeight);
    const std::string text = "size rgb " + std::to_string(width) + " " + std::to_string(FieldHeight) + "\n# " +
                             comment + "\ncopy " + png + "\nassign image\nedit 5 2 " + std::to_string(width - 10) +
                             " " + std::to_string(FieldHeight - 4) + " status_text mui_pp_selected\nfinish\n";
    // The script is skipped if its picture could not be written.
    return art.WriteColour(folder, png) && WriteText(folder, script, text);
}
} // namespace

// Writes everything in turn without stopping at a failure: each call stands left of "&& ok", so it
// still runs after an earlier one failed, while the result stays false.
bool WriteMoviePanelArt(const std::string& folder)
{
    // Checked before anything is written, because the record button and the panel's labels are
    // drawn with Caption.
    if (!Caption::FontsPresent())
        return false;
    bool ok = true;
    for (const ButtonSet& set : Buttons)
        ok = WriteButtonSet(folder, set) && ok;
    ok = WritePanelFrame(folder, MoviePlate(), TopHeight, "movie", "Movie panel: the header.",
                         "Movie panel: the screen with the time line's well, the readout, the console and the "
                         "duration box.") &&
         ok;
    ok = WriteField(folder, "movie_min_edit.sts", "movie_field_min.png", 56, "Movie panel: the time's minutes.") && ok;
    // Narrow enough that the duration's units keep clear of the fields and
    // the box's rim.
    ok = WriteField(folder, "movie_sec_edit.sts", "movie_field_sec.png", 52, "Movie panel: seconds.") && ok;
    ok = WriteField(folder, "movie_duration_edit.sts", "movie_field_duration.png", 44,
                    "Movie panel: the playback duration's minutes.") &&
         ok;
    ok = WriteText(folder, "movie_menu.mnu",
                   "0 @Process Movie\n105 %Add to Log....\n106 %Process Later....\nFINISH|\n") &&
         ok;
    return ok;
}
