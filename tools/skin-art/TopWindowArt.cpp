// The top window stands above the 3-D view: three groups 25 high on the
// panels' ground, each with a dark channel under its run of buttons, so
// the bar reads as the left column's panels do.
#include "TopWindowArt.h"

#include "ArtCaption.h"
#include "BrowseArt.h"
#include "EditButtonArt.h"
#include "EditScreenColours.h"
#include "TextWidgetArt.h"
#include "ToolIcons.h"

#include <string>
#include <utility>
#include <vector>

namespace
{
using Shape = ArtCanvas::Shape;
using namespace editcolours;

// This is both the height of the group pictures and the span of the gradient that WriteLists
// samples, so a change here affects the lists' ground too.
constexpr int GroupHeight = 25;
constexpr int NavWidth = 30;
constexpr int ListHeight = 18;

// The selecting tool: a pointer arrow with its tail.
Shape ArrowIcon(double w, double h)
{
    // The outline starts at the pointer's tip and is 10.5 wide and 17.6 high; these offsets place
    // that box near the middle of the button.
    const double x = w / 2 - 4.5;
    const double y = h / 2 - 8;
    return Polygon({{x, y},
                    {x + 10.5, y + 10.5},
                    {x + 6, y + 10.8},
                    {x + 9, y + 16.5},
                    {x + 6.6, y + 17.6},
                    {x + 3.7, y + 11.9},
                    {x, y + 15}});
}

// Camera settings: a pencil writing a line.
Shape PencilIcon(double w, double h)
{
    const double cx = w / 2;
    const double cy = h / 2;
    const Shape body = Stroke(cx - 4, cy + 4, cx + 4.5, cy - 4.5, 1.9);
    const Shape tip = Polygon({{cx - 4.9, cy + 2.5}, {cx - 2.6, cy + 4.9}, {cx - 6.4, cy + 6.2}});
    // A thin line across the shaft near its upper end, which RenderMenuIcon's neighbour takes out
    // of the body as a gap.
    const Shape cut = Stroke(cx + 2.3, cy - 5, cx + 5, cy - 2.3, 0.45);
    // The tip is added after the cut, so the cut can never remove part of it.
    return [=](double x, double y) { return (body(x, y) && !cut(x, y)) || tip(x, y); };
}

// The render menu: a list with a chevron, as the menu drops below the bar.
Shape RenderMenuIcon(double w, double h)
{
    const double cx = w / 2 - 3;
    const double cy = h / 2;
    // The rise is positive here, so the chevron points down. In a button 40 wide the bars cover x
    // 9 to 22 and the chevron 24 to 30.
    return Any({RoundedRectangle(cx - 8, cy - 5, cx + 5, cy - 3, 0.7), RoundedRectangle(cx - 8, cy - 1, cx + 5, cy + 1, 0.7),
                RoundedRectangle(cx - 8, cy + 3, cx + 5, cy + 5, 0.7), Chevron(cx + 10, cy + 2, 3, 3, 0.8)});
}

// The left and right ends of a row of controls, in the group's own pixels. WriteGroup pads them
// outwards, so {15, 120} gets a channel from 13 to 122.
struct Run
{
    double x0;
    double x1;
};

// A group's background: the panels' ground, its edges, a channel behind
// each run of controls and an etched divider at each given x.
bool WriteGroup(const std::string& folder, const std::string& script, const std::string& png, int width,
                const std::vector<Run>& runs, const std::vector<double>& dividers, const std::string& comment)
{
    const double w = width;
    const double h = GroupHeight;
    ArtCanvas art(width, GroupHeight, PanelGround);
    // This gradient covers the canvas's flat ground completely; everything after it is laid on
    // top.
    art.Fill(Everywhere(), Vertical(Rgb(66, 69, 75), Rgb(54, 57, 62), 0, h));
    for (const Run& run : runs)
    {
        // Three layers in order: a dark rim 2 pixels out, the channel inset by 1 so that the rim
        // stays visible, and a one-pixel shadow under the top edge that makes it look sunken.
        art.Fill(RoundedRectangle(run.x0 - 2, 0, run.x1 + 2, h, 3.5), Rgb(20, 21, 24));
        art.Fill(RoundedRectangle(run.x0 - 1, 1, run.x1 + 1, h - 1, 3), Vertical(Rgb(26, 28, 31), PanelChannel, 1, h));
        art.Fill(Rectangle(run.x0 + 1, 1, run.x1 - 1, 2), Rgb(0, 0, 0, 0.5));
    }
    // A dark column with a light one to its right reads as a groove; it stops 4 pixels short of
    // the top and bottom.
    for (const double x : dividers)
    {
        art.Fill(Rectangle(x, 4, x + 1, h - 4), Rgb(0, 0, 0, 0.45));
        art.Fill(Rectangle(x + 1, 4, x + 2, h - 4), Rgb(255, 255, 255, 0.12));
    }
    // A stud at each end of the group, with a radius of 2.4 about a centre 4 pixels in. Runs have
    // to keep clear of it: the left group's first channel starts at x 8, and its last ends at 350
    // where the stud begins at 351.6.
    for (const double x : {4.0, w - 4.0})
    {
        art.Fill(Disc(x, h / 2, 2.4), Rgb(36, 38, 42));
        // One pixel up and left of the centre gives 0 (light), one down and right gives 1 (dark).
        art.Fill(Disc(x, h / 2, 1.7), [=](double px, double py) {
            return Mix(Rgb(220, 224, 230), Rgb(110, 114, 122), (px - x + py - h / 2 + 2) / 4);
        });
    }
    // The highlight goes first, so the side lines are painted over its two end pixels.
    art.Fill(Rectangle(0, 0, w, 1), Rgb(255, 255, 255, 0.1));
    art.Fill(Rectangle(0, h - 1, w, h), PanelLine);
    art.Fill(Rectangle(0, 0, 1, h), PanelLine);
    art.Fill(Rectangle(w - 1, 0, w, h), PanelLine);
    return WritePicture(folder, png, script, art, comment);
}

// The runs follow from the positions and widths of the buttons: four tools of 30 from x 10 end at
// 130, the start button at 312 with width 36 ends at 348, and the settings button at 165 with
// width 24 ends at 189. Changing a width in WriteButtons therefore means changing the run here.
// The lists get no run and stay on the plain ground.
bool WriteGroups(const std::string& folder)
{
    // Left: four tools from x 10, the drawing-mode list at (133, 4), the
    // pause button at (273, 4) and the start button at (312, 0).
    bool ok = WriteGroup(folder, "mui_main_leftgroup.sts", "top_group_left.png", 358, {{10, 130}, {273, 348}},
                         {131.5, 267}, "Top window, left group 358 x 25: navigation tools, drawing mode, real-time "
                                       "pause and start.");
    // Middle: crop toggle at 15, render at 50, render menu at 80.
    ok = WriteGroup(folder, "mui_main_middlegroup.sts", "top_group_middle.png", 135, {{15, 120}}, {},
                    "Top window, middle group 135 x 25: crop toggle, render button and render menu.") &&
         ok;
    // Right: the camera list at (20, 4) and the settings button at (165, 4).
    ok = WriteGroup(folder, "mui_main_rightgroup.sts", "top_group_right.png", 200, {{165, 189}}, {},
                    "Top window, right group 200 x 25: the camera list and its settings button.") &&
         ok;
    return ok;
}

// Extra script lines for the rows in WriteButtons marked as lists, that is, the fly and UFO
// buttons with their speed lists.
const std::string NavList = "lbText 0 0 110 17 mui_editor_fg\nlbExpand 120 mui_pp_bg mui_pp_selected white\n"
                            "lbSelDot listbox_seldot.png\n";

bool WriteButtons(const std::string& folder)
{
    // One row per button, so a new one needs no code beyond its row and, if required, a new glyph
    // function.
    const struct
    {
        const char* script;
        const char* prefix;
        int width;
        int height;
        // The icon function is stored rather than a finished shape, because the glyph depends on
        // the row's width and height.
        Shape (*glyph)(double, double);
        ButtonStates states;
        // Chooses whether NavList or an empty string is passed as the button's extra script lines.
        bool list;
        const char* comment;
    } buttons[] = {
        {"mui_gl_arrow_states.sts", "top_select", NavWidth, GroupHeight, ArrowIcon, ButtonStates::Toggle, false,
         "Top window: the selecting tool (a pointer)."},
        {"mui_gl_man_states.sts", "top_walk", NavWidth, GroupHeight, WalkIcon, ButtonStates::Toggle, false,
         "Top window: walk navigation (a walking figure)."},
        {"mui_flymode_listbox.lbs", "top_fly", NavWidth, GroupHeight, FlyIcon, ButtonStates::Toggle, true,
         "Top window: fly navigation with its speed list."},
        {"mui_ufomode_listbox.lbs", "top_ufo", NavWidth, GroupHeight, UFOIcon, ButtonStates::Toggle, true,
         "Top window: UFO navigation with its speed list."},
        {"mui_main_pausebtn_states.sts", "top_rtr_pause", 36, 21, SmallPauseIcon, ButtonStates::Toggle, false,
         "Top window: pause the real-time view."},
        {"mui_main_jumpbtn_states.sts", "top_rtr_start", 36, GroupHeight, PlayIcon, ButtonStates::Toggle, false,
         "Top window: start the real-time view."},
        {"mui_gl_crop_states.sts", "top_crop", 30, GroupHeight, CropIcon, ButtonStates::Toggle, false,
         "Top window: the crop window toggle."},
        {"mui_gl_camera_states.sts", "top_render", 30, GroupHeight, CameraIcon, ButtonStates::Push, false,
         "Top window: render the current scene (a camera)."},
        {"mui_gl_uplinkque_states.sts", "top_rendermenu", 40, GroupHeight, RenderMenuIcon, ButtonStates::Toggle, false,
         "Top window: the render menu (on while it is open)."},
        {"mui_gl_editbtn_states.sts", "top_camera_edit", 24, ListHeight, PencilIcon, ButtonStates::Push, false,
         "Top window: open the camera editor (a pencil)."},
    };
    bool ok = true;
    for (const auto& button : buttons)
        ok = WriteGlyphButton(folder, button.script, button.prefix, button.width, button.height, PanelChannel,
                              button.states, button.glyph(button.width, button.height - 1), button.comment,
                              button.list ? NavList : std::string()) &&
             ok;
    return ok;
}

bool WriteLists(const std::string& folder)
{
    // The lists stand 4 pixels down in their group, hence y + 4: their ground runs from 4/25 =
    // 0.16 in the top row to 21/25 = 0.84 in the last, in step with the group's own shading.
    const auto ground = [](double, double y) { return Mix(Rgb(64, 67, 73), Rgb(56, 59, 64), (y + 4) / GroupHeight); };
    bool ok = WriteListBoxSkin(folder, "mui_gl_texture_listbox.lbs", "top_drawmode_list", 128, ListHeight, ground,
                               "Top window: the real-time drawing mode, 128 x 18.",
                               "lbText 7 1 92 16 mui_editor_fg\nlbExpand 60 mui_pp_bg mui_pp_selected white\n");
    // This list is 12 pixels wider than the drawing-mode list, and its text line grows by the same
    // 12, from 92 to 104, so the room beside the text stays equal.
    ok = WriteListBoxSkin(folder, "mui_gl_camera_listbox.lbs", "top_camera_list", 140, ListHeight, ground,
                          "Top window: the current camera, 140 x 18.",
                          "lbText 7 1 104 16 mui_editor_fg\nlbExpand 200 mui_pp_bg mui_pp_selected white\n") &&
         ok;
    return ok;
}
} // namespace

bool WriteTopWindowArt(const std::string& folder)
{
    bool ok = WriteGroups(folder);
    // Each step runs before ok is looked at, so a failure is remembered while the other files are
    // still written.
    ok = WriteButtons(folder) && ok;
    ok = WriteLists(folder) && ok;
    // The order of the script's lines matters: the two resting looks are built after the clear to
    // mui_pp_bg, and the second clear, to mui_pp_selected, has to come before the mouse-over pair.
    // The same two masks serve all four looks.
    ok = WriteText(folder, "mui_render_menu_dot.sts",
                   "size rgb 12 12\n# Render menu: the dot of a render setting, a ring when off, filled when on; "
                   "the\n# mouse-over looks sit on the menu's highlight colour.\nclear mui_pp_bg\nmap mui_pp_textcol "
                   "menu_dot_ring_mask.png\nassign off\nmap mui_pp_textcol menu_dot_fill_mask.png\nassign on\n"
                   "clear mui_pp_selected\nmap mui_pp_textcol menu_dot_ring_mask.png\nassign off_mouse_over\nmap "
                   "mui_pp_textcol menu_dot_fill_mask.png\nassign on_mouse_over\nfinish\n") &&
         ok;
    // The title and the dividing line carry the number 0, while the seven commands run from 101 to
    // 107.
    ok = WriteText(folder, "mui_render_menu.mnu",
                   "0 @Render\n101 %Add Log Entry\n102 %Add to Uplink Queue\n103 %Render Panorama...\n"
                   "104 %Show Last Render\n105 %Load Image...\n106 %Export Planet...\n107 %Render Settings...\n0 -\n"
                   "FINISH|\n") &&
         ok;
    return ok;
}
