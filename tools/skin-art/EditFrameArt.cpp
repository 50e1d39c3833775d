// The editor frames draw their own title bar (18 high, in the inactive or
// the active title colour) and tool bar (24 high): the buttons here are
// painted on exactly those grounds so their rounded corners blend in.
#include "EditFrameArt.h"

#include "ArtCanvas.h"
#include "BrowseArt.h"
#include "ButtonFaces.h"
#include "EditScreenColours.h"
#include "TextWidgetArt.h"

#include <cmath>

namespace
{
using Shape = ArtCanvas::Shape;
using namespace editcolours;

constexpr int TitleButtonWidth = 16;
constexpr int TitleButtonHeight = 14;

// At 16 x 14 this is a bar from (4, 8.5) to (12, 10.5), low in the button.
Shape MinimiseGlyph(double w, double h)
{
    return RoundedRectangle(w / 2 - 4, h - 5.5, w / 2 + 4, h - 3.5, 0.6);
}

Shape MaximiseGlyph(double w, double h)
{
    // At 16 x 14 the frame spans 3.5 to 12.5 across and 2.5 to 11.5 down. The hole starts 2 below
    // the top but 1 inside the other edges, which gives the window its thicker title edge.
    const double x0 = w / 2 - 4.5;
    const double x1 = w / 2 + 4.5;
    return Without(Rectangle(x0, 2.5, x1, h - 2.5), Rectangle(x0 + 1, 4.5, x1 - 1, h - 3.5));
}

// Two stacked windows: the maximised frame offers to go back.
Shape RestoreGlyph(double w, double h)
{
    const double x0 = w / 2 - 4.5;
    const Shape back = Without(Rectangle(x0 + 3, 2.5, x0 + 9.5, h - 5.5), Rectangle(x0 + 4, 4.2, x0 + 8.5, h - 6.5));
    const Shape front = Rectangle(x0, 5.5, x0 + 6.5, h - 2.5);
    const Shape frontInside = Rectangle(x0 + 1, 7.2, x0 + 5.5, h - 3.5);
    // The back window is cut away under the whole front window, its hollow included; otherwise the
    // back's outline would show through the front's inside.
    return [=](double x, double y) { return (back(x, y) && !front(x, y)) || (front(x, y) && !frontInside(x, y)); };
}

Shape CloseGlyph(double w, double h)
{
    // Both strokes reach 3.3 from the centre in each direction, so the cross stays square whatever
    // the button's proportions.
    return Any({Stroke(w / 2 - 3.3, h / 2 - 3.3, w / 2 + 3.3, h / 2 + 3.3, 0.95),
                Stroke(w / 2 - 3.3, h / 2 + 3.3, w / 2 + 3.3, h / 2 - 3.3, 0.95)});
}

Shape PlayGlyph(double w, double h)
{
    // On the 28 x 24 button the tip lies at (19, 12) and the upright side at x 10, 5.5 above and
    // below the middle, as tall as the pause bars.
    return Triangle(w / 2 + 5, h / 2, w / 2 - 4, 5.5);
}

Shape PauseGlyph(double w, double h)
{
    // Bars and gap are equally wide: at a width of 28 the bars run from 9.5 to 12.5 and from 15.5
    // to 18.5.
    return Any({RoundedRectangle(w / 2 - 4.5, h / 2 - 5.5, w / 2 - 1.5, h / 2 + 5.5, 0.8),
                RoundedRectangle(w / 2 + 1.5, h / 2 - 5.5, w / 2 + 4.5, h / 2 + 5.5, 0.8)});
}

// Three menu lines beside a drop chevron.
Shape MenuGlyph(double w, double h)
{
    // The lines keep a fixed distance from the left edge and the chevron from the right. At a
    // width of 40 the chevron starts at 25.5, clear of the lines' end at 22; below 36.5 the two
    // would overlap.
    const double cy = h / 2;
    return Any({RoundedRectangle(9, cy - 5, 22, cy - 3, 0.8), RoundedRectangle(9, cy - 1, 22, cy + 1, 0.8),
                RoundedRectangle(9, cy + 3, 22, cy + 5, 0.8),
                Polygon({{w - 14.5, cy - 1.5}, {w - 6.5, cy - 1.5}, {w - 10.5, cy + 2.8}})});
}

// Glyph colours for the off and on looks; ButtonPicture derives the disabled colour from whichever
// applies.
struct GlyphLook
{
    ArtColour rest;
    ArtColour on;
};

// A button face on its ground in one of the eight looks with the glyph
// (the "on" glyph in the on looks) pressed in while sunken.
ArtCanvas ButtonPicture(int w, int h, double radius, ArtColour ground, const FaceLook& look, const Shape& glyph,
                        const Shape& onGlyph, const GlyphLook& colours)
{
    ArtCanvas art(w, h, ground);
    CaptionFace(art, look, radius);
    const double press = look.sunken ? 0.5 : 0.0;
    const bool dim = look.lit < 0.1;
    const bool on = look.glow > 0;
    // The shadow is shifted from this already pressed shape, so glyph and shadow move together
    // when the button sinks.
    const Shape shown = Shifted(on ? onGlyph : glyph, press, press);
    art.Fill(Shifted(shown, 0.6, 0.8), Rgb(0, 0, 0, dim ? 0.15 : 0.45));
    const ArtColour colour = on ? colours.on : colours.rest;
    // The grey is mixed into the chosen colour instead of replacing it, so a disabled button that
    // is on keeps a trace of its on colour. A rest value of 230 becomes 230 - 0.7 * 120 = 146.
    art.Fill(shown, dim ? Mix(colour, Rgb(110, 114, 120), 0.7) : colour);
    return art;
}

// Holds the glyph functions rather than finished shapes, since a shape is only worked out once the
// button's size is given. The two differ only where the on state offers another action, as
// maximise and restore do.
struct TitleButton
{
    const char* name;  // min, max, close
    Shape (*glyph)(double, double);
    Shape (*onGlyph)(double, double);
};

bool WriteTitleButtons(const std::string& folder)
{
    const TitleButton buttons[] = {
        {"min", MinimiseGlyph, MinimiseGlyph},
        {"max", MaximiseGlyph, RestoreGlyph},
        {"close", CloseGlyph, CloseGlyph},
    };
    bool ok = true;
    for (const TitleButton& button : buttons)
        for (const bool active : {false, true})
        {
            const std::string name = button.name;
            // The active and inactive sets need separate names or one would overwrite the other.
            // For "max" they are "mui_frame_max_active.sts" with "frame_max_active" pictures, and
            // "mui_frame_max_states.sts" with "frame_max_inactive" pictures.
            const std::string script = "mui_frame_" + name + (active ? "_active.sts" : "_states.sts");
            const std::string prefix = "frame_" + name + (active ? "_active" : "_inactive");
            const GlyphLook colours = active ? GlyphLook{Rgb(240, 242, 246), Rgb(196, 226, 255)}
                                             : GlyphLook{Rgb(150, 154, 162), Rgb(160, 180, 206)};
            const Shape glyph = button.glyph(TitleButtonWidth, TitleButtonHeight);
            const Shape onGlyph = button.onGlyph(TitleButtonWidth, TitleButtonHeight);
            const std::string comment = std::string("Editor frames' title bar: the ") + button.name +
                                        (active ? " button while the frame is active." : " button of inactive frames.");
            // The painter picks the title bar colour matching the set, because the ground shows
            // around the face's rounded corners.
            ok = WriteStateSet(folder, script, prefix, TitleButtonWidth, TitleButtonHeight, comment,
                               [&](const FaceLook& look) {
                                   return ButtonPicture(TitleButtonWidth, TitleButtonHeight, 3,
                                                        active ? TitleActive : TitleInactive, look, glyph, onGlyph,
                                                        colours);
                               }) &&
                 ok;
        }
    return ok;
}

bool WriteToolBarButtons(const std::string& folder)
{
    // These buttons keep one glyph in both states, so besides the face only onColour tells a
    // running or paused view from one at rest.
    const struct
    {
        const char* script;
        const char* prefix;
        int width;
        Shape (*glyph)(double, double);
        ArtColour onColour;
        const char* comment;
    } buttons[] = {
        {"mui_frame_applybtn_states.sts", "frame_rtr_start", 28, PlayGlyph, Rgb(130, 236, 140),
         "Editor tool bar: start the real-time view (a play mark, green while running)."},
        {"mui_frame_pausebtn_states.sts", "frame_rtr_pause", 28, PauseGlyph, Rgb(255, 200, 90),
         "Editor tool bar: pause the real-time view (two bars, amber while paused)."},
        {"mui_frame_menu_states.sts", "frame_menu", 40, MenuGlyph, Rgb(196, 226, 255),
         "Editor tool bar: the editor's menu button (menu lines and a drop chevron)."},
    };
    constexpr int Height = 24;
    bool ok = true;
    for (const auto& button : buttons)
    {
        // Built with the button's own width, since the menu button is wider than the other two.
        const Shape glyph = button.glyph(button.width, Height);
        const GlyphLook colours = {Rgb(230, 234, 240), button.onColour};
        ok = WriteStateSet(folder, button.script, button.prefix, button.width, Height, button.comment,
                           [&](const FaceLook& look) {
                               return ButtonPicture(button.width, Height, 4, ToolBar, look, glyph, glyph, colours);
                           }) &&
             ok;
    }
    return ok;
}

// The tool-bar list box (object lists of the editors): the list-box face at
// 220 x 20 on the tool bar.
bool WriteToolBarList(const std::string& folder)
{
    // The ground is passed as a function of position; the tool bar is one flat colour, so both
    // coordinates are ignored.
    return WriteListBoxSkin(folder, "mui_baseframe_listbox.lbs", "frame_list", 220, 20,
                            [](double, double) { return ToolBar; },
                            "Editor tool bar: the list of objects the editor can show.",
                            "lbText 7 2 184 16 mui_editor_fg\nlbExpand 220 mui_pp_bg mui_pp_selected white\n");
}
} // namespace

bool WriteSizerGrip(const std::string& folder, const std::string& script, const std::string& prefix,
                    const ArtColour& ground, const std::string& comment)
{
    constexpr int Size = 14;
    // A look has two names: state ends the picture's file name, scriptState is what the script
    // assigns it to. The over look of "frame_grip" thus yields "copy frame_grip_over.png" followed
    // by "assign off_mouse_over".
    const struct
    {
        const char* state;
        const char* scriptState;
        ArtColour ridge;
        double drop;
    } looks[] = {
        {"off", "off", Rgb(120, 124, 132), 0},
        {"over", "off_mouse_over", Rgb(170, 200, 236), 0},
        {"down", "off_down", Rgb(110, 150, 200), 0.5},
    };
    // The 14 14 here is written out and must be changed together with Size. The comment has to be
    // a single line, or its remainder would land in the script as a command.
    std::string text = "size rgb 14 14\n# " + comment + "\n";
    bool ok = true;
    for (const auto& look : looks)
    {
        ArtCanvas art(Size, Size, ground);
        for (int i = 0; i < 3; ++i)
        {
            // Gives three parallel diagonals closing in on the corner: at rest o is 3.5, 7.5 and
            // 11.5, and each runs from (o, 12.5) to (12.5, o). The down look's drop moves both
            // ends half a pixel right and down.
            const double o = 3.5 + 4 * i + look.drop;
            const Shape ridge = Stroke(o, Size - 1.5 + look.drop, Size - 1.5 + look.drop, o, 0.7);
            // Light below right and dark above left go down first, so the ridge painted over them
            // leaves only their edges showing.
            art.Fill(Shifted(ridge, 0.9, 0.9), Rgb(255, 255, 255, 0.18));
            art.Fill(Shifted(ridge, -0.5, -0.5), Rgb(0, 0, 0, 0.5));
            art.Fill(ridge, look.ridge);
        }
        const std::string png = prefix + "_" + look.state + ".png";
        ok = art.WriteColour(folder, png) && ok;
        text += "copy " + png + "\nassign " + look.scriptState + "\n";
    }
    // The script is written even when a picture failed, and the failure still comes back through
    // ok.
    return WriteText(folder, script, text + "finish\n") && ok;
}

bool WriteEditFrameArt(const std::string& folder)
{
    bool ok = WriteTitleButtons(folder);
    // Each later step runs before ok is consulted, so a single run attempts the whole set and
    // reports false if any part failed.
    ok = WriteToolBarButtons(folder) && ok;
    ok = WriteSizerGrip(folder, "mui_frame_sizer_states.sts", "frame_grip", EditorGround,
                        "Editor frames: the sizer grip in the bottom-right corner.") &&
         ok;
    ok = WriteToolBarList(folder) && ok;
    ok = WriteText(folder, "mui_camera_menu.mnu",
                   "0 @Camera\n101 %Duplicate Camera\n102 %Delete Camera\nFINISH|\n") &&
         ok;
    return ok;
}
