// The movie editor's transport: a small console on the editor's ground
// with a cross-shaped well, stop above play above record in the middle
// column and the two jumps either side of play. The buttons are painted on
// the well's floor so their corners blend into it wherever they sit.
#include "MovieEditorArt.h"

#include "ArtCanvas.h"
#include "BrowseArt.h"
#include "ButtonFaces.h"
#include "EditButtonArt.h"
#include "EditScreenColours.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace
{
using Shape = ArtCanvas::Shape;
using editcolours::EditorGround;
using editcolours::ToolBar;

// The console's size: the buttons' places plus a margin, ending where the
// editor's tree starts (y 88 of the body, the console standing at y 12).
constexpr int ConsoleWidth = 80;
constexpr int ConsoleHeight = 76;
constexpr int ButtonWidth = 22;
constexpr int ButtonHeight = 18;
// The buttons' places in the console.
constexpr int LeftX = 4;
constexpr int MiddleX = 29;
constexpr int RightX = 54;
constexpr int TopY = 21;
constexpr int MiddleY = 39;
constexpr int BottomY = 57;

const ArtColour Floor = Rgb(30, 32, 36);
const ArtColour EditorGlyph = Rgb(234, 237, 242);
const ArtColour EditorGlyphDim = Rgb(128, 132, 138);

// A repeatable value in [-1, 1] for the plate's grain.
double Grain(unsigned n)
{
    n ^= n >> 16;
    n *= 0x7feb352dU;
    n ^= n >> 15;
    n *= 0x846ca68bU;
    n ^= n >> 16;
    return (n & 0xffff) / 32767.5 - 1.0;
}

// The cross the buttons sit in, grown by margin around their places.
Shape Well(double margin, double radius)
{
    return Any({RoundedRectangle(LeftX - margin, MiddleY - margin, RightX + ButtonWidth + margin,
                                 MiddleY + ButtonHeight + margin, radius),
                RoundedRectangle(MiddleX - margin, TopY - margin, MiddleX + ButtonWidth + margin,
                                 BottomY + ButtonHeight + margin, radius)});
}

ArtCanvas Console()
{
    ArtCanvas art(ConsoleWidth, ConsoleHeight, EditorGround);
    const double w = ConsoleWidth;
    const double h = ConsoleHeight;
    // A raised plate with a lit upper edge and a shaded lower one.
    const Shape plate = RoundedRectangle(0, 0, w, h - 1, 7);
    art.Fill(RoundedRectangle(0, 1, w, h, 7), Rgb(0, 0, 0, 0.4));
    art.Fill(plate, [=](double x, double y) {
        const ArtColour base = Mix(Rgb(78, 82, 89), Rgb(54, 57, 62), y / (h - 1));
        const double grain = 0.03 * Grain(static_cast<unsigned>(y) * 131U + static_cast<unsigned>(x / 9));
        return grain > 0 ? Mix(base, Rgb(255, 255, 255), grain) : Mix(base, Rgb(0, 0, 0), -grain);
    });
    art.Fill(Without(plate, RoundedRectangle(0, 1, w, h - 1, 7)), Rgb(255, 255, 255, 0.22));
    art.Fill(Without(plate, RoundedRectangle(0, 0, w, h - 2, 7)), Rgb(0, 0, 0, 0.35));
    // The well: a light lip below, a dark rim, the floor with its shadow
    // along the top; the buttons' own places are plain floor, so their
    // corners meet it exactly.
    art.Fill(Shifted(Well(2.5, 4.5), 0, 1), Rgb(255, 255, 255, 0.14));
    art.Fill(Well(2.5, 4.5), Rgb(14, 15, 17));
    art.Fill(Well(1.5, 3.5), [](double, double y) {
        return Mix(Rgb(20, 21, 24), Floor, std::min(1.0, std::max(0.0, (y - TopY + 1.5) / 3)));
    });
    art.Fill(Well(0.5, 1.5), Floor);
    // The screws that hold the plate, in the corners the well leaves free.
    for (const double x : {9.5, w - 9.5})
        for (const double y : {9.5, h - 10.5})
        {
            art.Fill(Disc(x, y + 0.5, 2.6), Rgb(255, 255, 255, 0.12));
            art.Fill(Disc(x, y, 2.4), Rgb(24, 26, 29));
            art.Fill(Disc(x, y, 1.8), [=](double px, double py) {
                return Mix(Rgb(196, 200, 206), Rgb(96, 100, 106), (px - x + py - y + 2) / 4);
            });
            art.Fill(Stroke(x - 1.2, y + 1.2, x + 1.2, y - 1.2, 0.35), Rgb(40, 42, 46));
        }
    return art;
}

Shape JumpBackGlyph(double w, double h)
{
    const double cx = w / 2;
    const double cy = h / 2;
    return Any({RoundedRectangle(cx - 6.5, cy - 4.5, cx - 4.7, cy + 4.5, 0.4), Triangle(cx - 4.5, cy, cx + 0.5, 4.5),
                Triangle(cx + 0.5, cy, cx + 5.5, 4.5)});
}

Shape JumpForwardGlyph(double w, double h)
{
    const double cx = w / 2;
    const double cy = h / 2;
    return Any({RoundedRectangle(cx + 4.7, cy - 4.5, cx + 6.5, cy + 4.5, 0.4), Triangle(cx + 4.5, cy, cx - 0.5, 4.5),
                Triangle(cx - 0.5, cy, cx - 5.5, 4.5)});
}

Shape StopGlyph(double w, double h)
{
    return RoundedRectangle(w / 2 - 4, h / 2 - 4, w / 2 + 4, h / 2 + 4, 1);
}

Shape MoviePlayGlyph(double w, double h)
{
    return Triangle(w / 2 + 5, h / 2, w / 2 - 4, 5);
}

// The record toggle: a red lamp, dull at rest and glowing while recording.
bool WriteRecordButton(const std::string& folder)
{
    return WriteStateSet(folder, "mui_movie_record.sts", "movieedit_record", ButtonWidth, ButtonHeight,
                         "Movie editor: record a new camera path (a red lamp, lit while recording).",
                         [](const FaceLook& look) {
                             ArtCanvas art(ButtonWidth, ButtonHeight, Floor);
                             CaptionFace(art, look, 4);
                             const double press = look.sunken ? 0.5 : 0.0;
                             const bool dim = look.lit < 0.1;
                             const bool on = look.glow > 0;
                             const double cx = ButtonWidth / 2.0 + press;
                             const double cy = ButtonHeight / 2.0 + press;
                             art.Fill(Disc(cx + 0.5, cy + 0.7, 4.6), Rgb(0, 0, 0, dim ? 0.15 : 0.45));
                             const ArtColour lamp = dim ? Rgb(120, 76, 76) : on ? Rgb(255, 64, 52) : Rgb(176, 40, 36);
                             art.Fill(Disc(cx, cy, 4.4), [=](double x, double y) {
                                 const double t = std::hypot(x - cx + 1.6, y - cy + 1.6) / 6.0;
                                 return Mix(Rgb(255, 206, 196), lamp, std::min(1.0, t + (on ? 0.3 : 0.55)));
                             });
                             if (on && !dim)
                                 art.Fill(Ring(cx, cy, 4.4, 6.2), Rgb(255, 80, 60, 0.35));
                             return art;
                         });
}

bool WriteTransport(const std::string& folder)
{
    bool ok = WritePicture(folder, "movieedit_console.png", "mui_movie_button_bg.sts", Console(),
                           "Movie editor: the transport console, a cross-shaped well holding the five buttons.");
    const struct
    {
        const char* script;
        const char* prefix;
        Shape (*glyph)(double, double);
        ButtonStates states;
        const char* comment;
    } buttons[] = {
        {"mui_movie_jumpback.sts", "movieedit_jumpback", JumpBackGlyph, ButtonStates::Push,
         "Movie editor: go to the start of the path."},
        {"mui_movie_stop.sts", "movieedit_stop", StopGlyph, ButtonStates::Push, "Movie editor: stop."},
        {"mui_movie_play.sts", "movieedit_play", MoviePlayGlyph, ButtonStates::Toggle,
         "Movie editor: play the path (lit while playing)."},
        {"mui_movie_jumpforward.sts", "movieedit_jumpforward", JumpForwardGlyph, ButtonStates::Push,
         "Movie editor: go to the end of the path."},
    };
    for (const auto& button : buttons)
        ok = WriteGlyphButton(folder, button.script, button.prefix, ButtonWidth, ButtonHeight, Floor, button.states,
                              button.glyph(ButtonWidth, ButtonHeight), button.comment) &&
             ok;
    ok = WriteRecordButton(folder) && ok;
    return ok;
}

// An arrow turning back on itself: start the path again.
Shape ResetGlyph(double w, double h)
{
    const double cx = w / 2;
    const double cy = h / 2;
    const Shape arc = [=](double x, double y) {
        const double r = std::hypot(x - cx, y - cy);
        return r >= 4.3 && r <= 6.1 && !(x > cx - 0.5 && y < cy - 1);
    };
    return Any({arc, Polygon({{cx - 0.5, cy - 8.6}, {cx + 5, cy - 5.2}, {cx - 0.5, cy - 1.8}})});
}

bool WriteResetButton(const std::string& folder)
{
    constexpr int Width = 28;
    constexpr int Height = 24;
    return WriteGlyphButton(folder, "mui_frame_resetbtn_states.sts", "frame_reset", Width, Height, ToolBar,
                            ButtonStates::Push, ResetGlyph(Width, Height),
                            "Editor tool bar: reset (an arrow turning back on itself).");
}
} // namespace

bool WriteMovieEditorArt(const std::string& folder)
{
    bool ok = WriteTransport(folder);
    ok = WriteResetButton(folder) && ok;
    // The editor needs the ids 102 (queue a movie render) and 103 (log it).
    ok = WriteText(folder, "mui_movie_menu.mnu",
                   "0 @Movie\n"
                   "102 %Add Movie to Uplink Queue\n"
                   "103 %Add Movie to Log\n"
                   "FINISH|\n") &&
         ok;
    return ok;
}
