// The finished art of the browse screen: the tool-strip, title-strip and
// panel-tab buttons on the shared bevelled face with their icons in every
// button state, the navigation list buttons and the view-mode list, the
// status strip's backgrounds, fields and bar cells, the tab frame and the
// panel pictures. Each button set also gets its image script.
#include "BrowseArt.h"

#include "ArtCanvas.h"
#include "ButtonFaces.h"
#include "TextWidgetArt.h"
#include "ToolIcons.h"

#include <cmath>
#include <cstdio>
#include <fstream>
#include <initializer_list>
#include <vector>

namespace
{
using Shape = ArtCanvas::Shape;
using Paint = ArtCanvas::Paint;

// Icon colours for WriteButtonSet: Glyph at rest, GlyphOn for looks with a glow and GlyphDim for
// the disabled ones.
const ArtColour Glyph = Rgb(234, 237, 242);
const ArtColour GlyphOn = Rgb(196, 226, 255);
const ArtColour GlyphDim = Rgb(128, 132, 138);
const ArtColour TitleGround = Rgb(90, 92, 96);
const ArtColour PanelGround = Rgb(90, 92, 96);

// The steel of the strips under the 3-D view, lit from above, with a faint
// brushed grain; top is the strip row the art starts at.
Paint Steel(double top, double span = 42.0)
{
    return [=](double x, double y) {
        // t is 0 at the strip's first row and 1 after span rows. A button whose top sits on row 4
        // starts at 4 / 42, so its corners carry on the strip's gradient.
        const double t = (y + top) / span;
        ArtColour c = Mix(Rgb(216, 218, 222), Rgb(168, 171, 177), t);
        // The inner sine shifts the wave from row to row, so the grain does not line up in
        // straight columns; 0.012 is about 3 of 255 levels.
        const double grain = 0.012 * std::sin(x * 0.9 + std::sin((y + top) * 2.3) * 3.0);
        c.r += grain;
        c.g += grain;
        c.b += grain;
        return c;
    };
}

Paint Flat(ArtColour colour)
{
    return [colour](double, double) { return colour; };
}

// Three slider rails with a knob each. A 60 x 30 tab passes 60 and 28, which puts the rails at y
// 8, 14 and 20 and the knobs around x 22, 36 and 28.
Shape SettingsTabIcon(double w, double h)
{
    const double cx = w / 2;
    const double cy = h / 2;
    const double knobs[] = {-4, 3, -1};
    std::vector<Shape> parts;
    for (int row = 0; row < 3; ++row)
    {
        const double y = cy - 6 + 6 * row;
        parts.push_back(Stroke(cx - 10, y, cx + 10, y, 0.7));
        parts.push_back(RoundedRectangle(cx + knobs[row] * 2 - 2, y - 2.5, cx + knobs[row] * 2 + 2, y + 2.5, 1));
    }
    // Captures parts by value because the shape outlives this call.
    return [parts](double x, double y) {
        for (const Shape& s : parts)
            if (s(x, y))
                return true;
        return false;
    };
}

// A clock: a ring, one hand straight up, one towards four o'clock and a hub over their joint. y
// grows downwards, so cy - 5.5 lies above the centre.
Shape TimeTabIcon(double w, double h)
{
    const double cx = w / 2;
    const double cy = h / 2;
    return Any({Ring(cx, cy, 7.2, 8.8), Stroke(cx, cy, cx, cy - 5.5, 0.9), Stroke(cx, cy, cx + 4, cy + 2, 0.9),
                Disc(cx, cy, 1.3)});
}

Shape LogTabIcon(double w, double h)
{
    const double cx = w / 2;
    const double cy = h / 2;
    const Shape page = RoundedRectangle(cx - 7, cy - 9, cx + 7, cy + 9, 1.5);
    const Shape lines = Any({Rectangle(cx - 4, cy - 5, cx + 4, cy - 4), Rectangle(cx - 4, cy - 1.5, cx + 4, cy - 0.5),
                             Rectangle(cx - 4, cy + 2, cx + 2, cy + 3)});
    const Shape spine = Rectangle(cx - 7, cy - 9, cx - 5.5, cy + 9);
    // The lines are cut out of the page, so the button's face shows through them. The spine is
    // added last and squares off the page's left corners, whose radius equals its width of 1.5.
    return [=](double x, double y) { return (page(x, y) && !lines(x, y)) || spine(x, y); };
}

Shape MovieTabIcon(double w, double h)
{
    const double cx = w / 2;
    const double cy = h / 2;
    const Shape strip = RoundedRectangle(cx - 11, cy - 7, cx + 11, cy + 7, 1.2);
    return [=](double x, double y) {
        if (!strip(x, y))
            return false;
        for (int i = 0; i < 5; ++i)
        {
            // Five sprocket holes along each edge, 4.25 apart from cx - 8.5 to cx + 8.5, which
            // keeps the row centred.
            const double hx = cx - 8.5 + 4.25 * i;
            if (Rectangle(hx - 1, cy - 5.5, hx + 1, cy - 3.5)(x, y) || Rectangle(hx - 1, cy + 3.5, hx + 1, cy + 5.5)(x, y))
                return false;
        }
        return !Rectangle(cx - 9, cy - 2, cx + 9, cy + 2)(x, y);
    };
}

Shape QueueTabIcon(double w, double h)
{
    const double cx = w / 2;
    const double cy = h / 2;
    return Any({RoundedRectangle(cx - 9, cy + 1, cx + 9, cy + 4, 0.8), RoundedRectangle(cx - 9, cy + 6, cx + 9, cy + 9, 0.8),
                Stroke(cx, cy - 9, cx, cy - 1, 1.0), Chevron(cx, cy - 9.5, 4, -4, 1.0)});
}

Shape GaugesTabIcon(double w, double h)
{
    const double cx = w / 2;
    // The drawing reaches 9.6 above this point and 1.6 below it, so moving it down by 4 centres
    // the half dial in h.
    const double cy = h / 2 + 4;
    const Shape arc = [=](double x, double y) {
        const double r = std::hypot(x - cx, y - cy);
        return y <= cy && r >= 8 && r <= 9.6;
    };
    std::vector<Shape> ticks;
    for (int i = 0; i <= 4; ++i)
    {
        // Steps of 45 degrees from the left end of the dial over its top to the right end.
        const double a = 3.14159265358979323846 * i / 4;
        ticks.push_back(Stroke(cx - 6 * std::cos(a), cy - 6 * std::sin(a), cx - 7.3 * std::cos(a), cy - 7.3 * std::sin(a),
                               0.6));
    }
    const Shape needle = Stroke(cx, cy, cx + 4.5, cy - 5, 0.9);
    return [=](double x, double y) {
        if (arc(x, y) || needle(x, y) || Disc(cx, cy, 1.6)(x, y))
            return true;
        for (const Shape& t : ticks)
            if (t(x, y))
                return true;
        return false;
    };
}

using Icon = Shape (*)(double, double);

// What a button's rounded corners show: the title strip, the steel of the
// tool strip or the dark channel of the tab frame.
enum class Ground
{
    Title,
    Strip,
    Channel,
    // The header of a browse panel, where its close button sits.
    Plate
};

// Gives the paint that goes under a button's face. row is the strip row of the button's top edge;
// the flat title and plate grounds ignore it.
Paint GroundPaint(Ground ground, double row)
{
    switch (ground)
    {
    case Ground::Title:
        return Flat(TitleGround);
    case Ground::Plate:
        // Close to the dark plate's gradient in PanelPlate at the middle of the close button, 11
        // of 244 rows down.
        return Flat(Rgb(102, 105, 111));
    case Ground::Channel:
        // Has to match the channel gradient in TabFrame: 33 is the frame's height of 42 less the
        // channel's top row 9. A tab on row 12 starts at 3 / 33 and reaches 1 at its bottom edge.
        return [row](double, double y) { return Mix(Rgb(58, 61, 66), Rgb(84, 88, 94), (y + row - 9) / 33.0); };
    default:
        return Steel(row);
    }
}

struct ButtonSet
{
    const char* script;
    // Start of each picture's file name; the state follows, as in bui_file_off.png.
    const char* prefix;
    int width;
    int height;
    // Called with the button's height less 2, which centres the icon one row above the button's
    // middle.
    Icon icon;
    // The strip row the button's top sits on, and what is around it.
    double stripRow;
    Ground ground;
    // Extra script lines (list-button skins); null for none.
    const char* extra;
    // Goes on the script's # line, so it has to stay a single line.
    const char* comment;
};

// Writes the eight state pictures of a button and its image script, and
// hands the script's text back.
bool WriteButtonSet(const std::string& folder, const ButtonSet& set, std::string& script)
{
    bool ok = true;
    // Assigned, not appended, so a string reused from set to set holds this set's script alone.
    script = "size rgb " + std::to_string(set.width) + " " + std::to_string(set.height) + "\n# " +
                         set.comment + "\n";
    for (const NamedFace& face : ButtonFaceLooks())
    {
        ArtCanvas art(set.width, set.height, TitleGround);
        // Painted before the face, which covers all of it but the rounded corners.
        art.Fill(Everywhere(), GroundPaint(set.ground, set.stripRow));
        CaptionFace(art, face.look, 4);
        // Moves the icon half a pixel right and down with a pressed face.
        const double press = face.look.sunken ? 0.5 : 0.0;
        // Only the two disabled looks have lit below 0.1, with 0.08 and 0.06; on_down is exactly
        // 0.1 and stays bright. A changed or added look has to respect this limit.
        const bool dim = face.look.lit < 0.1;
        const bool on = face.look.glow > 0;
        const Shape icon = Shifted(set.icon(set.width, set.height - 2), press, press);
        art.Fill(Shifted(icon, 0.6, 0.8), Rgb(0, 0, 0, dim ? 0.15 : 0.4));
        // dim is tested first because disabled_on also has a glow and would otherwise get the
        // bright on colour.
        art.Fill(icon, dim ? GlyphDim : on ? GlyphOn : Glyph);
        const std::string file = std::string(set.prefix) + "_" + face.state + ".png";
        // The write stands before ok, so an earlier failure does not keep the remaining pictures
        // from being tried.
        ok = art.WriteColour(folder, file) && ok;
        // The file carries the short state and the assign line the script's name for it: the down
        // face gives copy bui_file_down.png, then assign off_down.
        script += "copy " + file + "\nassign " + face.scriptState + "\n";
    }
    if (set.extra != nullptr)
        script += set.extra;
    script += "finish\n";
    // The script is written even after a picture failed; ok still carries that failure to the
    // caller.
    return WriteText(folder, set.script, script) && ok;
}

// finish is appended straight after this text, so its last line needs its own newline.
constexpr const char* NavList = "lbText 0 0 110 17 WHITE_COLOR\nlbExpand 120 FILE_COLOR PP_SEL_PP_COLOUR WHITE_COLOR\n"
                                "lbSelDot listbox_seldot.png\n";

// The panel close button has to stay last, as WriteBrowseArt reuses the script text that this set
// leaves behind. The row and height place a button on its strip: a tab on row 12 with 30 rows ends
// at 42, the frame's bottom edge.
const ButtonSet Buttons[] = {
    {"filemenu_states.sts", "bui_file", 48, 16, FolderIcon, 0, Ground::Title, nullptr, "File menu button: a folder and a drop chevron."},
    {"help_menu_states.sts", "bui_help", 48, 16, HelpIcon, 0, Ground::Title, nullptr, "Help menu button: a question mark and a drop chevron."},
    {"bui_frame_close_states.sts", "bui_close", 25, 16, CloseIcon, 0, Ground::Title, nullptr, "Close button of the browse frame."},
    {"bui_frame_min_states.sts", "bui_min", 25, 16, MinimiseIcon, 0, Ground::Title, nullptr, "Minimise button of the browse frame."},
    {"bui_gl_man_states.sts", "bui_walk", 34, 26, WalkIcon, 0, Ground::Strip, nullptr, "Walk navigation: a walking figure."},
    {"bui_flymode_listbox.lbs", "bui_fly", 34, 26, FlyIcon, 0, Ground::Strip, NavList, "Fly navigation with its speed list."},
    {"bui_ufomode_listbox.lbs", "bui_ufo", 34, 26, UFOIcon, 0, Ground::Strip, NavList, "UFO navigation with its speed list."},
    {"bui_pause_pbutton.sts", "bui_rtr_pause", 36, 22, PauseIcon, 4, Ground::Strip, nullptr, "Pause the real-time view."},
    {"bui_pause_jbutton.sts", "bui_rtr_start", 36, 25, PlayIcon, 1, Ground::Strip, nullptr, "Start the real-time view."},
    {"bui_gl_crop_states.sts", "bui_crop", 30, 26, CropIcon, 0, Ground::Strip, nullptr, "Crop window toggle."},
    {"bui_gl_camera_states.sts", "bui_camera", 40, 26, CameraIcon, 0, Ground::Strip, nullptr, "Render the current scene."},
    {"bui_gl_uplinkque_states.sts", "bui_rendermenu", 40, 26, QueueMenuIcon, 0, Ground::Strip, nullptr, "Render menu: a list opening upwards."},
    {"render_save_states.sts", "render_save", 44, 20, SaveIcon, 4, Ground::Strip, nullptr, "Save the rendered image."},
    {"render_xbutton_states.sts", "render_close", 18, 18, CloseIcon, 4, Ground::Strip, nullptr, "Close the render."},
    {"render_pause_states.sts", "render_pause", 18, 18, SmallPauseIcon, 4, Ground::Strip, nullptr, "Pause the render."},
    {"render_batch_cancle.sts", "batch_cancel", 44, 20, CancelIcon, 4, Ground::Strip, nullptr, "Cancel the image being rendered."},
    {"render_batch_cancleall.sts", "batch_cancelall", 44, 20, CancelAllIcon, 4, Ground::Strip, nullptr, "Cancel the whole batch."},
    {"render_batch_pausebtn.sts", "batch_pause", 44, 20, PauseIcon, 4, Ground::Strip, nullptr, "Pause the batch."},
    {"main_stngs_states.sts", "tab_settings", 60, 30, SettingsTabIcon, 12, Ground::Channel, nullptr, "Settings panel tab."},
    {"main_time_states.sts", "tab_time", 60, 30, TimeTabIcon, 12, Ground::Channel, nullptr, "Time panel tab."},
    {"main_log_states.sts", "tab_log", 60, 30, LogTabIcon, 12, Ground::Channel, nullptr, "Log panel tab."},
    {"main_movie_states.sts", "tab_movie", 60, 30, MovieTabIcon, 12, Ground::Channel, nullptr, "Movie panel tab."},
    {"main_uplinkque_states.sts", "tab_queue", 60, 30, QueueTabIcon, 12, Ground::Channel, nullptr, "Render queue panel tab."},
    {"main_guages_states.sts", "tab_gauges", 60, 30, GaugesTabIcon, 12, Ground::Channel, nullptr, "Navigation gauges panel tab."},
    {"stngs_xbutton_states.sts", "panel_close", 20, 16, CloseIcon, 3, Ground::Plate, nullptr, "Close button of a browse panel."},
};

// The tab frame: steel with a dark channel the tabs sit in, and a grip of
// ridges on its left; the locked picture is the same, blacked out.
void TabFrame(ArtCanvas& art, bool locked)
{
    const double w = art.Width();
    const double h = art.Height();
    art.Fill(Everywhere(), Steel(0));
    art.Fill(Rectangle(0, 0, w, 1.5), Rgb(30, 32, 36));
    // Runs 6 rows past the bottom, as far as its corner radius, so the lower corners fall off the
    // canvas and the channel looks open below. The next fill is a pixel smaller and leaves this
    // one as a dark outline.
    art.Fill(RoundedRectangle(97, 8, w - 40, h + 6, 6), Rgb(40, 42, 46));
    // GroundPaint repeats this gradient for the corners of the tabs; change both together.
    art.Fill(RoundedRectangle(98, 9, w - 41, h + 6, 5), [=](double, double y) {
        return Mix(Rgb(58, 61, 66), Rgb(84, 88, 94), (y - 9) / (h - 9));
    });
    // Taking away the same shape 1.5 rows lower leaves a thin shadow under the channel's top edge.
    art.Fill(Without(RoundedRectangle(98, 9, w - 41, h + 6, 5), RoundedRectangle(98, 10.5, w - 41, h + 6, 5)),
             Rgb(0, 0, 0, 0.45));
    for (int i = 0; i < 6; ++i)
    {
        // The ridges start at x 24, 33 and on to 69 and are 3 wide, so the last ends at 72, clear
        // of the channel at 97.
        const double x = 24 + 9 * i;
        art.Fill(RoundedRectangle(x, 12, x + 2, h - 8, 1), Rgb(120, 124, 130));
        art.Fill(RoundedRectangle(x + 2, 12, x + 3, h - 8, 0.5), Rgb(255, 255, 255, 0.6));
    }
    if (locked)
        art.Fill(Everywhere(), Rgb(6, 7, 9, 0.82));
}

// The status strip: steel, an etched line between the tool row and the
// status row and, while work is shown, dark wells for the text, the
// percentage and the frame counter, a light plate under the bar and a lamp
// in the work's colour.
enum class StatusLook
{
    Idle,
    Processing,
    Rendering,
    Batch
};

// Starts just under the light etched line. Both fills end at 42.5, past the 42 rows of the strip,
// so the dark rim shows at the top and sides but not below.
void Well(ArtCanvas& art, double x0, double x1)
{
    art.Fill(RoundedRectangle(x0, 25, x1, 42.5, 3), Rgb(30, 32, 36));
    art.Fill(RoundedRectangle(x0 + 1, 26, x1 - 1, 42.5, 2.5), Rgb(40, 43, 48));
}

void StatusStrip(ArtCanvas& art, StatusLook look)
{
    const double w = art.Width();
    art.Fill(Everywhere(), Steel(0));
    art.Fill(Rectangle(0, 0, w, 1.5), Rgb(30, 32, 36));
    // A dark row with a light one beneath it reads as a groove under light from above.
    art.Fill(Rectangle(0, 23, w, 24), Rgb(120, 124, 130));
    art.Fill(Rectangle(0, 24, w, 25), Rgb(240, 242, 245));
    art.Fill(Rectangle(w - 1, 0, w, 42), Rgb(110, 114, 120));
    // At rest an empty groove takes the place of the wells, the bar's plate and the lamp.
    if (look == StatusLook::Idle)
    {
        art.Fill(RoundedRectangle(8, 30, w - 8, 37, 3.5), Rgb(150, 154, 160));
        art.Fill(RoundedRectangle(9, 31, w - 9, 36, 2.5), Rgb(186, 189, 194));
        return;
    }
    // Inside their rims the wells are 143 and 56 wide, which leaves room for the 140 and 54 pixel
    // fields made in WriteBrowseArt.
    Well(art, 14, 159);
    Well(art, 159.5, 217.5);
    art.Fill(RoundedRectangle(218, 26.5, 322, 42.5, 2.5), Rgb(132, 136, 142));
    // The same colour as the margin in BarCell, so the edges of the cells merge with the plate.
    art.Fill(RoundedRectangle(219, 27.5, 321, 42.5, 2), Rgb(200, 202, 206));
    // Blue for processing, amber for rendering and green for a batch; Idle has already returned.
    const ArtColour lamp = look == StatusLook::Processing ? Rgb(90, 160, 240)
                           : look == StatusLook::Rendering ? Rgb(245, 170, 60)
                                                           : Rgb(110, 210, 110);
    art.Fill(Disc(7, 33.5, 3.6), Rgb(40, 42, 46));
    art.Fill(Disc(7, 33.5, 2.7), lamp);
    art.Fill(Disc(6.2, 32.7, 1.0), Rgb(255, 255, 255, 0.7));
    // Processing has no frame counter, so the two wells below belong to the render and batch
    // looks.
    if (look == StatusLook::Processing)
        return;
    Well(art, 394, 436);
    Well(art, 438.5, 479);
    // The slash spans the gap between the wells, 436 to 438.5, and its ends overlap both, so it
    // has to come after them.
    art.Fill(Stroke(438.6, 28, 435.8, 40, 0.7), Rgb(60, 63, 68));
}

void BarCell(ArtCanvas& art, bool lit)
{
    const double w = art.Width();
    const double h = art.Height();
    art.Fill(Everywhere(), Rgb(200, 202, 206));
    art.Fill(RoundedRectangle(1, 1, w - 1, h - 1, 1.5), Rgb(60, 63, 68));
    if (lit)
    {
        art.Fill(RoundedRectangle(1.8, 1.8, w - 1.8, h - 1.8, 1), [=](double, double y) {
            // In a cell 14 high the blend goes from 0 at y 2 to 1 at y 12.
            return Mix(Rgb(170, 215, 255), Rgb(40, 110, 210), (y - 2) / (h - 4));
        });
        art.Fill(RoundedRectangle(2.5, 2.5, w - 2.5, 5, 1), Rgb(255, 255, 255, 0.5));
    }
    else
        art.Fill(RoundedRectangle(1.8, 1.8, w - 1.8, h - 1.8, 1), Mix(Rgb(44, 47, 52), Rgb(70, 74, 80), 0.3));
}

// A steel plate with screw heads in its corners and a dark, softly lit
// screen where the panel's contents go; a header groove above the screen.
void PanelPlate(ArtCanvas& art, bool darkPlate)
{
    const double w = art.Width();
    const double h = art.Height();
    // The light plate passes its own height as the span, because Steel's default would bring the
    // gradient to its dark end after 42 of the plate's 244 rows.
    if (darkPlate)
        art.Fill(Everywhere(), [=](double, double y) { return Mix(Rgb(104, 107, 113), Rgb(72, 75, 80), y / h); });
    else
        art.Fill(Everywhere(), Steel(0, h));
    art.Fill(Rectangle(0, 0, w, 1), Rgb(255, 255, 255, 0.35));
    art.Fill(Rectangle(0, 27, w, 28), Rgb(0, 0, 0, 0.35));
    art.Fill(Rectangle(0, 28, w, 29), Rgb(255, 255, 255, 0.3));
    // One pixel larger all round than the screen drawn next, which leaves it as a dark rim.
    art.Fill(RoundedRectangle(10, 36, w - 10, h - 10, 7), Rgb(24, 26, 29));
    art.Fill(RoundedRectangle(11, 37, w - 11, h - 11, 6), [=](double x, double y) {
        // A soft bell of light centred across the screen at row 60: it is 1 there and falls to
        // exp(-1), about 0.37, 120 rows further down.
        const double glow = std::exp(-std::pow((x - w / 2) / (w * 0.6), 2) - std::pow((y - 60) / 120.0, 2));
        return Mix(Rgb(30, 33, 37), Rgb(52, 58, 66), glow);
    });
    // Leaves a two row shadow along the screen's top edge, so it looks sunk into the plate.
    art.Fill(Without(RoundedRectangle(11, 37, w - 11, h - 11, 6), RoundedRectangle(11, 39, w - 11, h - 11, 6)),
             Rgb(0, 0, 0, 0.5));
    // The lower screws sit 5 rows from the edge to fit the 10 row margin under the screen; with a
    // radius of 3.2 they span h - 8.2 to h - 1.8.
    for (const double x : {8.0, w - 8.0})
        for (const double y : {8.0, h - 5.0})
        {
            art.Fill(Disc(x, y, 3.2), Rgb(70, 73, 78));
            art.Fill(Disc(x, y, 2.5), [=](double px, double py) {
                // Lights the head from the upper left: the blend is 0.5 at the centre and 0 at 1.5
                // left of and 1.5 above it.
                return Mix(Rgb(235, 237, 240), Rgb(130, 134, 140), (px - x + py - y + 3) / 6);
            });
            art.Fill(Stroke(x - 1.8, y + 1.8, x + 1.8, y - 1.8, 0.45), Rgb(70, 73, 78));
        }
}

// Draws an empty field 16 rows high and writes its script. The edit line gets the width less 8, so
// a 140 pixel field gives 132.
bool WriteEditSkin(const std::string& folder, const char* script, const char* png, int w, const char* font)
{
    ArtCanvas art(w, 16, Rgb(40, 43, 48));
    EditField(art, w, 16);
    std::string text = "size rgb " + std::to_string(w) + " 16\n# Status field: a dark well with light text.\ncopy " +
                       png + "\nassign image\nedit 4 0 " + std::to_string(w - 8) + " 15 status_text mui_pp_selected";
    // The font is an optional last word of the edit line, which therefore stays open until the
    // newline below.
    if (font != nullptr)
        text += std::string(" ") + font;
    text += "\nfinish\n";
    // Unlike WriteButtonSet, this skips the script when the picture could not be written.
    return art.WriteColour(folder, png) && WriteText(folder, script, text);
}
} // namespace

bool WritePicture(const std::string& folder, const std::string& png, const std::string& script, const ArtCanvas& art,
                  const std::string& comment)
{
    // Takes the size from the canvas itself, so the script and the picture cannot disagree about
    // it.
    const std::string text = "size rgb " + std::to_string(art.Width()) + " " + std::to_string(art.Height()) +
                             "\n# " + comment + "\ncopy " + png + "\nassign image\nfinish\n";
    return art.WriteColour(folder, png) && WriteText(folder, script, text);
}

bool WritePanelFrame(const std::string& folder, const ArtCanvas& plate, int topHeight, const std::string& name,
                     const std::string& topComment, const std::string& frameComment)
{
    // Only topHeight rows high, so placing the whole plate on it keeps just the header.
    ArtCanvas top(plate.Width(), topHeight, Rgb(0, 0, 0));
    top.Place(plate, 0, 0);
    // Takes the remaining rows: a 244 row plate cut at 28 leaves 216. topHeight has to be above 0
    // and below the plate's height for both parts to have rows.
    ArtCanvas screen(plate.Width(), plate.Height() - topHeight, Rgb(0, 0, 0));
    // The negative offset brings plate row topHeight to row 0 of this canvas.
    screen.Place(plate, 0, -topHeight);
    const bool ok = WritePicture(folder, name + "_panel_top.png", "bui_" + name + "_frame_top.sts", top, topComment);
    return WritePicture(folder, name + "_panel_frame.png", "bui_" + name + "_frame.sts", screen, frameComment) && ok;
}

namespace
{
// Shared body of WriteStateSet and WritePushSet. looks holds indices into the table of faces, so
// each has to be 0 to 7. width and height go into the script alone, so paint has to return
// canvases of that size. extra is either empty or ends in a newline, because finish follows it
// directly.
bool WriteLooks(const std::string& folder, const std::string& script, const std::string& prefix, int width, int height,
                const std::string& comment, const std::function<ArtCanvas(const FaceLook&)>& paint,
                std::initializer_list<int> looks, const std::string& extra = "")
{
    bool ok = true;
    std::string text = "size rgb " + std::to_string(width) + " " + std::to_string(height) + "\n# " + comment + "\n";
    for (const int look : looks)
    {
        const NamedFace& face = ButtonFaceLooks()[look];
        const std::string png = prefix + "_" + face.state + ".png";
        ok = paint(face.look).WriteColour(folder, png) && ok;
        text += "copy " + png + "\nassign " + face.scriptState + "\n";
    }
    return WriteText(folder, script, text + extra + "finish\n") && ok;
}
} // namespace

bool WriteStateSet(const std::string& folder, const std::string& script, const std::string& prefix, int width,
                   int height, const std::string& comment, const std::function<ArtCanvas(const FaceLook&)>& paint,
                   const std::string& extra)
{
    return WriteLooks(folder, script, prefix, width, height, comment, paint, {0, 1, 2, 3, 4, 5, 6, 7}, extra);
}

bool WritePushSet(const std::string& folder, const std::string& script, const std::string& prefix, int width,
                  int height, const std::string& comment, const std::function<ArtCanvas(const FaceLook&)>& paint)
{
    // off, over, down and disabled of the eight looks.
    return WriteLooks(folder, script, prefix, width, height, comment, paint, {0, 1, 2, 6});
}

bool WriteText(const std::string& folder, const std::string& name, const std::string& text)
{
    const std::string path = folder + "/" + name;
    // Binary mode keeps each newline a single byte on Windows too. The folder has to exist
    // already, as opening a stream creates no directories.
    std::ofstream out(path, std::ios::binary);
    out << text;
    // One test covers both steps, since a stream that failed to open stays failed through the
    // write.
    if (!out)
    {
        std::fprintf(stderr, "skin-art: cannot write %s\n", path.c_str());
        return false;
    }
    std::printf("%s\n", path.c_str());
    return true;
}

bool WriteBrowseArt(const std::string& folder)
{
    bool ok = true;
    // Declared outside the loop so that the last set's text is still there for the other close
    // buttons.
    std::string script;
    for (const ButtonSet& set : Buttons)
        ok = WriteButtonSet(folder, set, script) && ok;
    // Every browse panel's close button has the look of the settings panel's,
    // the last set above.
    for (const char* name : {"time_xbutton_states.sts", "log_xbutton_states.sts", "movie_xbutton_states.sts",
                             "uplink_xbutton_states.sts", "nav_xbutton_states.sts"})
        ok = WriteText(folder, name, script) && ok;

    // Steel(3) starts the ground's gradient at strip row 3.
    ok = WriteListBoxSkin(folder, "bui_listbox.lbs", "bui_listbox", 118, 22, Steel(3),
                          "View-mode list: the raised list face on the tool strip.",
                          "lbText 7 3 88 17 mui_editor_fg\nlbExpand 120 FILE_COLOR PP_SEL_PP_COLOUR WHITE_COLOR\n") &&
         ok;

    for (const bool locked : {false, true})
    {
        // The 42 rows are what Steel's default span and the channel gradient in GroundPaint are
        // built on.
        ArtCanvas art(545, 42, PanelGround);
        TabFrame(art, locked);
        ok = WritePicture(folder, locked ? "tabframe_black.png" : "tabframe_grey.png",
                          locked ? "main_frame_black.sts" : "main_frame_grey.sts", art,
                          locked ? "Tab frame while a render locks the tabs." : "Tab frame behind the panel tabs.") &&
             ok;
    }

    const struct
    {
        StatusLook look;
        const char* png;
        const char* script;
        const char* comment;
    } strips[] = {
        {StatusLook::Idle, "status_idle.png", "base_line_left_darkgrey.sts", "Status strip with nothing to report."},
        {StatusLook::Processing, "status_processing.png", "status_processing_bg.sts", "Status strip while work runs."},
        {StatusLook::Rendering, "status_rendering.png", "status_rendering_bg.sts", "Status strip while a render runs."},
        {StatusLook::Batch, "status_batch.png", "status_batchrender_bg.sts", "Status strip while the queue renders."},
    };
    for (const auto& strip : strips)
    {
        // The second counter well in StatusStrip ends at 479, so a new width means moving the
        // wells as well.
        ArtCanvas art(479, 42, PanelGround);
        StatusStrip(art, strip.look);
        ok = WritePicture(folder, strip.png, strip.script, art, strip.comment) && ok;
    }
    ok = WriteEditSkin(folder, "status_title_edit.sts", "status_field_text.png", 140, nullptr) && ok;
    ok = WriteEditSkin(folder, "status_percent_edit.sts", "status_field_percent.png", 54, "bui_status_text") && ok;
    ok = WriteEditSkin(folder, "status_batchrender_edit.sts", "status_field_frame.png", 38, nullptr) && ok;
    for (const bool lit : {true, false})
    {
        ArtCanvas cell(9, 14, PanelGround);
        BarCell(cell, lit);
        ok = WritePicture(folder, lit ? "status_cell_lit.png" : "status_cell_dark.png",
                          lit ? "status_marker.sts" : "status_inv_marker.sts", cell,
                          lit ? "A lit cell of the status bar." : "An unlit cell of the status bar.") &&
             ok;
    }

    // Both panel pictures share one size and differ in the flag: light steel here, the darker
    // plate for the page.
    ArtCanvas plate(689, 244, PanelGround);
    PanelPlate(plate, false);
    ok = WritePicture(folder, "browse_default_panel.png", "bui_default_frame_top.sts", plate,
                      "The browse panel shown while no tab is chosen.") &&
         ok;
    ArtCanvas page(689, 244, PanelGround);
    PanelPlate(page, true);
    ok = WritePicture(folder, "browse_panel_page.png", "bui_panel_frame.sts", page, "A browse panel's frame.") && ok;

    // False if anything above failed, though a failure does not stop the later pictures.
    return ok;
}
