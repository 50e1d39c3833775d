// The edit screen's panels stand on "mui_background" framed by lines in
// "mui_foreground"; their buttons sit in dark channels cut into that ground,
// so every button here is painted on the channel's colour.
#include "EditPanelArt.h"

#include "ArtCaption.h"
#include "ArtCanvas.h"
#include "BrowseArt.h"
#include "ButtonFaces.h"
#include "EditButtonArt.h"
#include "EditIcons.h"
#include "EditScreenColours.h"
#include "TextWidgetArt.h"

#include <cmath>
#include <cstdio>
#include <utility>
#include <vector>

namespace
{
using Shape = ArtCanvas::Shape;
using namespace editcolours;

// The ground of the hot buttons and stow buttons and the floor of the channels behind them; one
// value in both places lets a button's corners merge with the channel it sits in.
const ArtColour Channel = PanelChannel;

// Side of a square button and of the place it takes; the button pictures, the slot beds and the
// stow tray's spacing all follow from it.
constexpr int Cell = 24;

// Every picture of this file that shows a subject by its own hand goes through here, so a name
// DrawEditIcon does not know is reported on stderr and comes back as false instead of ending the
// run.
bool Draw(const std::string& subject, ArtCanvas& art, double x, double y, double scale, double dim)
{
    IconPlace place(art, x, y, scale, dim);
    if (DrawEditIcon(subject, place))
        return true;
    std::fprintf(stderr, "skin-art: no picture of \"%s\"\n", subject.c_str());
    return false;
}

// The editor's title icon: the subject in a softly lit well on the title
// bar's colour.
bool WriteTitleIcon(const std::string& folder, const std::string& subject)
{
    ArtCanvas art = TitleIconWell();
    // The 24-unit drawing at scale 0.8 is 19.2 wide, so an offset of 2.4 leaves the same 2.4 on
    // the far side and centres it in the well.
    const bool drawn = Draw(subject, art, 2.4, 2.4, 0.8, 0.0);
    // A subject that could not be drawn stops the write, so no icon is written with an empty well.
    return drawn && WritePicture(folder, "edit_icon_" + subject + ".png", "mui_icon_" + subject + ".sts", art,
                                 "Editor title icon: " + subject + ".");
}

// A stowed editor's button: a small window, its title strip over the
// subject, on the bevelled face.
bool WriteStowButton(const std::string& folder, const std::string& script, const std::string& name,
                     const std::string& subject)
{
    // The painter below sets this by reference while WritePushSet runs, so it holds a result only
    // after that call has returned; the set is handed over for writing before a missing picture is
    // known.
    bool drawn = true;
    const bool ok = WritePushSet(
        folder, script, "edit_stow_" + name, Cell, Cell,
        "Edit-stow panel: the button of a stowed editor (" + subject + "); a click brings the editor back.",
        [&](const FaceLook& look) {
            ArtCanvas art(Cell, Cell, Channel);
            CaptionFace(art, look, 3);
            // Half a pixel, added to every shape laid on the face, so strip, highlight and subject
            // sink together when the button is pressed.
            const double press = look.sunken ? 0.5 : 0.0;
            // A look lit below 0.1 is treated as the greyed one. The 0.7 then pulls the strip
            // towards the inactive title colour, greys the subject and weakens the highlight from
            // 0.3 to 0.09.
            const double dim = look.lit < 0.1 ? 0.7 : 0.0;
            art.Fill(RoundedRectangle(2.5 + press, 2.5 + press, 21.5 + press, 6 + press, 1),
                     Mix(Mix(TitleActive, Rgb(120, 160, 210), look.lit), TitleInactive, dim));
            art.Fill(Rectangle(3.5 + press, 3 + press, 20.5 + press, 3.8 + press), Rgb(255, 255, 255, 0.3 - dim * 0.3));
            // Draw stands before the flag so that it runs for each look, and a failure in one look
            // is kept through the later ones. At scale 0.66 the subject is 15.84 high and spans
            // 6.6 to 22.44, just under the strip that ends at 6.
            drawn = Draw(subject, art, 4.2 + press, 6.6 + press, 0.66, dim) && drawn;
            return art;
        });
    return ok && drawn;
}

// A hot button of the side window or one of its command buttons.
bool WriteHotButton(const std::string& folder, const std::string& script, const std::string& prefix,
                    const std::string& subject, const ArtColour& ground, const std::string& comment)
{
    // The subject covers 17.28 pixels, from 3.4 to 20.68 across and 3.2 to 20.48 down, which
    // nearly centres it. The ground must be the colour the button will stand on: Channel in a
    // group, PanelGround for the command buttons.
    return WriteSubjectButton(folder, script, prefix, Cell, Cell, ground, ButtonStates::Push, subject, 3.4, 3.2, 0.72,
                              comment);
}

// A group background of the side window: the panel's ground between its
// edge lines, with a dark channel behind each run of buttons (rows y0 to
// y1, the buttons' own rows), a faint bed at each button's place (so a
// place whose button is hidden still reads as one) and a groove where one
// run meets the next.
bool WriteGroupBackground(const std::string& folder, const std::string& script, const std::string& png, int height,
                          const std::vector<std::pair<int, int>>& runs, const std::vector<int>& slots,
                          const std::vector<int>& grooves, const std::string& comment)
{
    // A double for the shape arithmetic; the canvas below takes its width as a separate whole
    // number, and the two must agree.
    constexpr double W = 26;
    ArtCanvas art(26, height, PanelGround);
    // The gradient covers the whole strip, so channels, beds, grooves, rivets and edge lines have
    // to come after it, in that order, each lying on the one before.
    art.Fill(Everywhere(), [=](double, double y) { return Mix(Rgb(62, 65, 71), Rgb(54, 57, 62), y / height); });
    for (const auto& [y0, y1] : runs)
    {
        // The channel reaches three rows past its run at both ends: a run of 10 to 58 is cut from
        // 7 to 61. Where runs nearly touch, the later channel paints over the end of the earlier
        // one and the two read as a single cut.
        const Shape channel = Rectangle(1, y0 - 3, W - 1, y1 + 3);
        art.Fill(channel, Vertical(Rgb(26, 28, 31), Channel, y0 - 3, y1 + 3));
        // A dark row inside the top and a light row just below the bottom make the channel look
        // sunk under light from above.
        art.Fill(Rectangle(1, y0 - 3, W - 1, y0 - 2), Rgb(0, 0, 0, 0.55));
        art.Fill(Rectangle(1, y1 + 3, W - 1, y1 + 4), Rgb(255, 255, 255, 0.16));
    }
    for (const int y : slots)
    {
        // Cutting the inner box out keeps the faint white on a one-pixel rim; a full box would
        // also lighten the bed, since the paint is translucent.
        art.Fill(Without(RoundedRectangle(2, y + 1, W - 2, y + Cell - 1, 3.5),
                         RoundedRectangle(3, y + 2, W - 3, y + Cell - 2, 3)),
                 Rgb(255, 255, 255, 0.06));
        art.Fill(RoundedRectangle(3, y + 2, W - 3, y + Cell - 2, 3), Rgb(0, 0, 0, 0.18));
    }
    // A groove fills the single row left free between two buttons: a button at 34 ends at 58, the
    // groove takes row 58 and the next button starts at 59.
    for (const int y : grooves)
        art.Fill(Rectangle(3, y, W - 3, y + 1), Rgb(90, 140, 200, 0.8));
    // Rivets between the runs keep the long strip from reading as empty.
    for (std::size_t i = 0; i + 1 < runs.size(); ++i)
    {
        // The rivet sits midway in the gap; for runs ending at 109 and starting at 137 that is
        // 123. Dividing by 2.0 keeps the half row of an odd sum.
        const double cy = (runs[i].second + runs[i + 1].first) / 2.0;
        // The channels take three rows from each side of a gap, so 14 rows leave 8 for a rivet 5.2
        // across. The one-row gaps of the Scatterfall group get none.
        if (runs[i + 1].first - runs[i].second < 14)
            continue;
        art.Fill(Disc(13, cy, 2.6), Rgb(36, 38, 42));
        // The blend follows the diagonal and is 0.5 at the rivet's centre, so the upper left is
        // light and the lower right dark.
        art.Fill(Disc(13, cy, 1.9), [=](double x, double y) {
            return Mix(Rgb(220, 224, 230), Rgb(110, 114, 122), (x - 13 + y - cy + 2) / 4);
        });
    }
    // The channels span columns 1 to 25, which leaves the outermost column on each side to these
    // lines.
    art.Fill(Rectangle(0, 0, 1, height), PanelLine);
    art.Fill(Rectangle(W - 1, 0, W, height), PanelLine);
    return WritePicture(folder, png, script, art, comment);
}

// Each write is called before the running result is tested, so one failure does not keep the
// remaining buttons and backgrounds from being written, yet still makes the whole return false.
bool WriteSideWindow(const std::string& folder)
{
    bool ok = true;
    // These script names do not follow from the subject alone, so the table spells them out; the
    // subject still gives the picture prefix, as in "side_time".
    const struct
    {
        const char* script;
        const char* subject;
        const char* comment;
    } commands[] = {
        {"mui_gl_time_states.sts", "time", "Side window: launch the time editor (a clock)."},
        {"mui_gl_gauges_states.sts", "gauges", "Side window: show the global parameters (a dial)."},
        {"mui_gl_objlist_states.sts", "objlist", "Side window: launch the object list (a list)."},
    };
    // The command buttons are painted on the panel's own ground, not on a channel.
    for (const auto& command : commands)
        ok = WriteHotButton(folder, command.script, std::string("side_") + command.subject, command.subject,
                            PanelGround,
                            command.comment) &&
             ok;

    // Each name is at once the icon to draw and a part of the script and picture names, so a
    // changed spelling changes all three and must stay one DrawEditIcon knows.
    const char* const hot[] = {"stars",     "sun",        "moon",        "sky",       "water",    "material",
                               "land",      "texture",    "default",     "distrib",   "sphere",   "cylinder",
                               "square",    "cone",       "torus",       "mesh",      "plane",    "triangulate",
                               "eplise",    "heightmap",  "lightsun",    "lightpoint", "selcylinder", "selsquare",
                               "selrivers", "marker"};
    for (const char* subject : hot)
        ok = WriteHotButton(folder, std::string("mui_hot_") + subject + ".sts", std::string("hot_") + subject,
                            subject, Channel,
                            std::string("Side window hot button: ") + subject + " (disabled: a label).") &&
             ok;

    // Rows of the buttons as the side window places them (24 high each).
    ok = WriteGroupBackground(folder, "mui_main_globalgroup.sts", "side_group_global.png", 268,
                              {{10, 109}, {137, 258}}, {10, 35, 60, 85, 137, 161, 186, 210, 234}, {185},
                              "Side window: the global group (stars, sun, moon, sky; water, land).") &&
         ok;
    // The last slot plus 24 gives the run's end, here 34 + 24 = 58, and the height adds ten rows
    // below it to match the ten above; the other groups keep the same sums.
    ok = WriteGroupBackground(folder, "mui_main_primgroup.sts", "side_group_primitive.png", 68, {{10, 58}}, {10, 34},
                              {},
                              "Side window: the group of a primitive or a render object (kind, material).") &&
         ok;
    ok = WriteGroupBackground(folder, "mui_main_lightgroup.sts", "side_group_light.png", 44, {{10, 34}}, {10}, {},
                              "Side window: the group of a light or another object (kind).") &&
         ok;
    ok = WriteGroupBackground(folder, "mui_main_paramgroup.sts", "side_group_scatter.png", 190,
                              {{10, 58}, {59, 107}, {108, 180}}, {10, 34, 59, 83, 108, 132, 156}, {58, 107},
                              "Side window: the Scatterfall group (kind, sky, water and land layers).") &&
         ok;
    return ok;
}

// The edit-stow panel: 122 wide, its name in the header and a tray of
// 24 x 24 cells from (12, 30), four across, where stowed editors wait.
bool WriteStowPanel(const std::string& folder)
{
    constexpr int W = 122;
    constexpr int H = 210;
    // Seven rows from 30 end at 198, and the rim and its highlight reach 202 of the 210 rows. An
    // eighth would end at 222, so the panel would have to grow with it.
    constexpr int Rows = 7;
    ArtCanvas art(W, H, PanelGround);
    art.Fill(Everywhere(), [](double, double y) { return Mix(Rgb(64, 67, 73), Rgb(52, 55, 60), y / H); });
    art.Fill(Rectangle(0, 0, W, 1), Rgb(255, 255, 255, 0.14));
    // A dark row over a light one reads as a groove that parts the header from the tray.
    art.Fill(Rectangle(4, 23, W - 4, 24), Rgb(0, 0, 0, 0.4));
    art.Fill(Rectangle(4, 24, W - 4, 25), Rgb(255, 255, 255, 0.12));
    Caption(W, H, "Editors", 11, 12, 12).Draw(art, Rgb(196, 214, 236));
    const double x0 = 12;
    const double y0 = 30;
    const double x1 = x0 + 4 * Cell;
    const double y1 = y0 + Rows * Cell;
    // The dark box goes first and the floor, one pixel smaller on each side, covers its middle,
    // leaving the rim.
    art.Fill(RoundedRectangle(x0 - 3, y0 - 3, x1 + 3, y1 + 3, 4), Rgb(20, 21, 24));
    art.Fill(RoundedRectangle(x0 - 2, y0 - 2, x1 + 2, y1 + 2, 3.5), Channel);
    // The two boxes differ only in their top edge, so what remains is a thin shadow under the
    // upper rim; the next fill gets a light line below the tray in the same way from a lower
    // bottom edge.
    art.Fill(Without(RoundedRectangle(x0 - 2, y0 - 2, x1 + 2, y1 + 2, 3.5),
                     RoundedRectangle(x0 - 2, y0 - 0.5, x1 + 2, y1 + 2, 3.5)),
             Rgb(0, 0, 0, 0.6));
    art.Fill(Without(RoundedRectangle(x0 - 3, y0 - 3, x1 + 3, y1 + 4, 4),
                     RoundedRectangle(x0 - 3, y0 - 3, x1 + 3, y1 + 3, 4)),
             Rgb(255, 255, 255, 0.15));
    // Faint cell marks, so the empty tray shows where buttons go.
    for (int row = 0; row < Rows; ++row)
        for (int col = 0; col < 4; ++col)
        {
            const double cx = x0 + col * Cell;
            const double cy = y0 + row * Cell;
            art.Fill(Without(RoundedRectangle(cx + 2, cy + 2, cx + Cell - 2, cy + Cell - 2, 3),
                             RoundedRectangle(cx + 3, cy + 3, cx + Cell - 3, cy + Cell - 3, 2.5)),
                     Rgb(255, 255, 255, 0.05));
        }
    for (const double x : {5.0, W - 5.0})
    {
        art.Fill(Disc(x, y1 + 3, 2.4), Rgb(36, 38, 42));
        art.Fill(Disc(x, y1 + 3, 1.7), [=](double px, double py) {
            // At the centre py is y1 + 3, so the sum is 2 and the blend 0.5, with the light side
            // at the upper left.
            return Mix(Rgb(220, 224, 230), Rgb(110, 114, 122), (px - x + py - y1 - 1) / 4);
        });
    }
    // Only the right and bottom edges get a line; the top has its highlight from the start.
    art.Fill(Rectangle(W - 1, 0, W, H), PanelLine);
    art.Fill(Rectangle(0, H - 1, W, H), PanelLine);
    return WritePicture(folder, "edit_stow_panel.png", "mui_editstowpanel.sts", art,
                        "Edit-stow panel, 122 x 210: the header and the tray of stow-button cells "
                        "(24 x 24 from 12, 30, four across).");
}

// The message line over the 3-D view: the program draws only its text on
// the panel ground, the skin gives its height and text place.
bool WriteMessageLine(const std::string& folder)
{
    constexpr int W = 857;
    constexpr int H = 20;
    ArtCanvas art(W, H, PanelGround);
    EditField(art, W, H);
    // The script repeats the picture's size as text, so it has to change along with W and H. The
    // text place keeps 8 pixels free at each side and 2 above and below: 857 - 16 = 841 and 20 - 4
    // = 16.
    const std::string text = "size rgb 857 20\n# Edit mode's message line over the 3-D view: read-only text.\ncopy "
                             "edit_message_line.png\nassign image\nedit 8 2 841 16 mui_editor_fg mui_pp_selected "
                             "mui_gl_message_text\nfinish\n";
    // The script is written only once its picture has been, so a failed picture leaves no new
    // script naming it.
    return art.WriteColour(folder, "edit_message_line.png") && WriteText(folder, "mui_gl_message_edit.sts", text);
}

// Title icons and stow buttons have separate lists because their names differ in part: "render"
// has only a stow button, "renderset" only a title icon.
bool WriteEditorPictures(const std::string& folder)
{
    const char* const icons[] = {"basis_function", "camera",   "cone",       "cylinder",  "default",     "eplise",
                                 "function",       "graph_node", "heightmap", "land",      "lightpoint",  "lightsun",
                                 "log",            "marker",   "material",   "mesh",      "moon",        "movie",
                                 "navedit",        "objlist",  "plane",      "primitive", "renderset",   "selcylinder",
                                 "selrivers",      "selsquare", "sky",       "sphere",    "square",      "stars",
                                 "stateedt",       "sun",      "terrianexp", "texture",   "time",        "torus",
                                 "triangulate",    "uplink",   "water"};
    bool ok = true;
    for (const char* subject : icons)
        ok = WriteTitleIcon(folder, subject) && ok;
    // The stow buttons by the subject they show; the stars editor asks for
    // the second spelling under the sky's name.
    const char* const stows[] = {"basis_function", "camera",    "cone",        "cylinder",    "default",   "eplise",
                                 "function",       "heightmap", "land",        "lightpoint",  "lightsun",  "log",
                                 "marker",         "material",  "mesh",        "moon",        "movie",     "objlist",
                                 "plane",          "render",    "selcylinder", "selrivers",   "selsquare", "sky",
                                 "sphere",         "square",    "stateedt",    "sun",         "texture",   "time",
                                 "torus",          "triangulate", "water"};
    for (const char* subject : stows)
        ok = WriteStowButton(folder, std::string("mui_edtstow_") + subject + ".sts", subject, subject) && ok;
    // These three do not fit the loop's pattern: the first borrows the picture of "uplink", the
    // other two use the prefix "mui_editstow_".
    ok = WriteStowButton(folder, "mui_edtstow_uplinkque.sts", "uplinkque", "uplink") && ok;
    ok = WriteStowButton(folder, "mui_editstow_navedit.sts", "navedit", "navedit") && ok;
    // This script differs by one letter from the sky's "mui_edtstow_sky.sts"; the name "stars"
    // keeps its pictures apart from those of the sky button.
    ok = WriteStowButton(folder, "mui_editstow_sky.sts", "stars", "stars") && ok;
    return ok;
}
} // namespace

ArtCanvas TitleIconWell()
{
    ArtCanvas art(Cell, Cell, TitleInactive);
    // The dark box shows only as a rim 0.8 pixels wide once the lit floor is laid over it.
    art.Fill(RoundedRectangle(1, 1, 23, 23, 3.5), Rgb(20, 21, 24));
    art.Fill(RoundedRectangle(1.8, 1.8, 22.2, 22.2, 3), [](double x, double y) {
        // The glow is 1 at (10, 9), a little up and left of the middle, and falls off smoothly:
        // ten pixels away it is exp(-100 / 120), about 0.43.
        const double glow = std::exp(-(std::pow(x - 10, 2) + std::pow(y - 9, 2)) / 120.0);
        return Mix(Rgb(34, 37, 42), Rgb(70, 78, 92), glow);
    });
    art.Fill(Without(RoundedRectangle(1.8, 1.8, 22.2, 22.2, 3), RoundedRectangle(1.8, 2.8, 22.2, 22.2, 3)),
             Rgb(0, 0, 0, 0.5));
    return art;
}

// The four groups do not depend on one another; all are attempted, and a single failure in one of
// them makes the result false.
bool WriteEditPanelArt(const std::string& folder)
{
    bool ok = WriteEditorPictures(folder);
    ok = WriteSideWindow(folder) && ok;
    ok = WriteStowPanel(folder) && ok;
    ok = WriteMessageLine(folder) && ok;
    return ok;
}
