// The render room: a brushed console under the rendered image with a well
// behind the job table and a flat tray holding the details edits and their
// labels; the black strip above it with its read-outs and queue buttons;
// the job table's cells and bar buttons. Cells come in two sets: "off"
// painted on the editor ground for plain rows and "on" over the selection
// blue for the selected row, each in the eight toggle states, so they sit
// flush in their row whatever the row's colour. The render-queue editor's
// tool-bar and jump buttons stand on the editor tool bar's ground.
#include "RenderRoomArt.h"

#include "ArtCanvas.h"
#include "ArtCaption.h"
#include "BrowseArt.h"
#include "ButtonFaces.h"
#include "EditScreenColours.h"
#include "TextWidgetArt.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

namespace
{
using Shape = ArtCanvas::Shape;
using editcolours::EditorGround;
using editcolours::ToolBar;

// The picture's full size. Frame, seam, screws and the tray's right edge are measured from these
// two, but table and edit positions are fixed pixels and stay put when the panel is resized.
constexpr int PanelWidth = 1024;
constexpr int PanelHeight = 255;
// The job table's place on the panel; the well's rim shows around it.
constexpr int TableX = 28;
// The table's bottom, 28 + 204 = 232, is also the tray's bottom edge, so moving or resizing the
// table stretches the details tray too.
constexpr int TableY = 28;
constexpr int TableWidth = 348;
constexpr int TableHeight = 204;
// The details edits: two stacked columns, each edit EditWidth x EditHeight.
constexpr int EditWidth = 176;
constexpr int EditHeight = 22;
// The first column's edits end at 555 + 176 = 731 and the second column starts at 813, which
// leaves 82 pixels for the second column's labels and their gap.
constexpr int FirstColumnX = 555;
constexpr int FirstColumnY = 55;
constexpr int SecondColumnX = 813;
constexpr int SecondColumnY = 56;
constexpr int LabelGap = 6;
constexpr int LabelPixels = 10;

// Shared by the strip's buttons and its read-out fields, so both fill the same height on the black
// strip.
constexpr int StripHeight = 24;
constexpr int StripButtonWidth = 40;
// Cells of the job table fit its rows (VornMonsterBox's 15 pixels).
constexpr int CellHeight = 15;

const ArtColour ConsoleTop = Rgb(66, 69, 75);
const ArtColour ConsoleBottom = Rgb(40, 42, 46);
const ArtColour Tray = Rgb(50, 53, 58);
const ArtColour Label = Rgb(206, 210, 218);
const ArtColour Black = Rgb(0, 0, 0);
// "blue" of the colour table: the selected row of the job table.
const ArtColour Selection = Rgb(50, 90, 200);
const ArtColour Ink = Rgb(236, 239, 244);
const ArtColour Go = Rgb(130, 236, 140);
const ArtColour Halt = Rgb(240, 112, 100);
const ArtColour Amber = Rgb(255, 200, 90);
const ArtColour Done = Rgb(120, 226, 120);

// The position in the array is the row: entry k stands k * EditHeight below the column's top.
// Reordering the names moves the labels away from the edits they belong to.
const char* const FirstColumnLabels[] = {"Name", "Settings", "Antialiasing", "Detail", "Shadows", "Width", "Height"};
const char* const SecondColumnLabels[] = {"Render Time", "Frame", "Frames"};

// A repeatable value in [-1, 1] for the brushed grain.
double Grain(std::uint32_t n)
{
    // Shifts and multiplications scramble the bits so that neighbouring rows get unrelated values.
    // The arithmetic is unsigned, so overflow wraps in a defined way and the same n gives the same
    // grain on each run.
    n ^= n >> 16;
    n *= 0x7feb352dU;
    n ^= n >> 15;
    n *= 0x846ca68bU;
    n ^= n >> 16;
    // The low 16 bits run from 0 to 65535; divided by 32767.5 they span 0 to 2, and the
    // subtraction moves that to -1 to 1. For n = 0 the scramble stays 0 and the result is -1.
    return (n & 0xffff) / 32767.5 - 1.0;
}

void Text(ArtCanvas& art, const std::string& text, double x, double centreY, const ArtColour& colour,
          int pixelHeight = LabelPixels)
{
    // x is the left edge of the text and centreY the middle of its line.
    Caption(art.Width(), art.Height(), text, pixelHeight, x, centreY).Draw(art, colour);
}

void RightAlignedText(ArtCanvas& art, const std::string& text, double right, double centreY)
{
    // The width is measured at LabelPixels, which is also the default height Text draws with. If
    // the two differed, the labels would no longer end at the same x.
    Text(art, text, right - Caption::Measure(text, LabelPixels), centreY, Label);
}

// A sunken rim with a light lower lip around (x0, y0)-(x1, y1), its floor
// in the given colour.
void Sunk(ArtCanvas& art, double x0, double y0, double x1, double y1, double margin, const ArtColour& floor)
{
    // The layers go from the outermost inward, each covering the middle of the one before. This
    // first one reaches one pixel further down than the dark rim, so what remains of it is the
    // light lip below.
    art.Fill(RoundedRectangle(x0 - margin, y0 - margin, x1 + margin, y1 + margin + 1, margin + 2),
             Rgb(255, 255, 255, 0.14));
    art.Fill(RoundedRectangle(x0 - margin, y0 - margin, x1 + margin, y1 + margin, margin + 2), Rgb(16, 17, 19));
    // The shading runs from dark at the top of the margin to the floor colour two pixels inside,
    // as if the upper edge threw a shadow.
    art.Fill(RoundedRectangle(x0 - margin + 1, y0 - margin + 1, x1 + margin - 1, y1 + margin - 1, margin + 1),
             Vertical(Rgb(26, 28, 31), floor, y0 - margin, y0 + 2));
    // Painted last to give the given rectangle a flat floor, without the two shaded rows the
    // gradient left at its top. Whatever is laid there can then match one plain colour.
    art.Fill(Rectangle(x0, y0, x1, y1), floor);
}

void ConsoleScrew(ArtCanvas& art, double x, double y)
{
    art.Fill(Disc(x, y + 0.6, 3.2), Rgb(255, 255, 255, 0.12));
    art.Fill(Disc(x, y, 3.0), Rgb(24, 26, 29));
    // The blend follows the diagonal: at the screw's centre it is 3 / 6 = 0.5, towards the upper
    // left it nears 0 (light) and towards the lower right 1 (dark).
    art.Fill(Disc(x, y, 2.3),
             [=](double px, double py) { return Mix(Rgb(200, 204, 210), Rgb(96, 100, 106), (px - x + py - y + 3) / 6); });
    art.Fill(Stroke(x - 1.6, y + 1.6, x + 1.6, y - 1.6, 0.45), Rgb(40, 42, 46));
}

ArtCanvas ControlPanel()
{
    ArtCanvas art(PanelWidth, PanelHeight, ConsoleBottom);
    // Brushed metal: a grain per row with faint streaks along it.
    art.Fill(Everywhere(), [](double x, double y) {
        // Dropping the fraction gives all points within one pixel row the same grain, which is
        // what makes the brushing run in horizontal lines.
        const auto row = static_cast<std::uint32_t>(y);
        // The row's own grain counts up to 0.045 and the streaks up to 0.02. A streak is 41 pixels
        // long, so x / 41 goes from 0 to 24 across the panel; with rows 7919 apart, no two streaks
        // share a seed.
        const double grain = 0.045 * Grain(row) + 0.02 * Grain(row * 7919U + static_cast<std::uint32_t>(x / 41));
        const ArtColour base = Mix(ConsoleTop, ConsoleBottom, y / PanelHeight);
        // The sign picks white or black and the size is the amount of the blend, so the amount has
        // to be negated for dark grain.
        return grain > 0 ? Mix(base, Rgb(255, 255, 255), grain) : Mix(base, Rgb(0, 0, 0), -grain);
    });
    // Bevelled frame: a dark rim, lit top and left, shaded bottom and right,
    // and a seam a little way in.
    const double w = PanelWidth;
    const double h = PanelHeight;
    art.Fill(Without(Everywhere(), Rectangle(1, 1, w - 1, h - 1)), Rgb(14, 15, 17));
    // The top and left strips are joined into one shape before filling. Filled one after the
    // other, the translucent white would count twice where they cross in the corner.
    art.Fill(Any({Rectangle(1, 1, w - 1, 2), Rectangle(1, 1, 2, h - 1)}), Rgb(255, 255, 255, 0.22));
    art.Fill(Any({Rectangle(1, h - 2, w - 1, h - 1), Rectangle(w - 2, 1, w - 1, h - 1)}), Rgb(0, 0, 0, 0.45));
    // The seam is two rings one pixel wide, a dark one at 9 pixels from the edge and a light one
    // just inside it at 10, which reads as an engraved line.
    art.Fill(Without(RoundedRectangle(9, 9, w - 9, h - 9, 6), RoundedRectangle(10, 10, w - 10, h - 10, 5)),
             Rgb(0, 0, 0, 0.35));
    art.Fill(Without(RoundedRectangle(10, 10, w - 10, h - 10, 5), RoundedRectangle(11, 11, w - 11, h - 11, 4)),
             Rgb(255, 255, 255, 0.10));
    // The heads are centred 5 pixels in with a radius of 3, so they cover about 2 to 8 pixels and
    // fit between the two-pixel bevel and the seam at 9.
    for (const double x : {5.0, w - 5.0})
        for (const double y : {5.0, h - 5.0})
            ConsoleScrew(art, x, y);

    // The floor is the editor ground, the same colour the plain-row cells are painted on, so those
    // cells show no edge against it.
    Sunk(art, TableX, TableY, TableX + TableWidth, TableY + TableHeight, 3, EditorGround);

    // The details tray: a flat plate sunk into the console, so the edits'
    // corners blend into it.
    const double trayX0 = 398;
    const double trayY0 = 24;
    // 1024 - 15 = 1009, which stays inside the seam, whose light ring ends at 1013.
    const double trayX1 = w - 5 - 10;
    const double trayY1 = TableY + TableHeight;
    art.Fill(RoundedRectangle(trayX0, trayY0, trayX1, trayY1 + 1, 6), Rgb(255, 255, 255, 0.12));
    art.Fill(RoundedRectangle(trayX0, trayY0, trayX1, trayY1, 6), Rgb(20, 21, 24));
    // This colour must stay the one WriteEdits passes as the ground of the details fields, or
    // their corners would show on the plate.
    art.Fill(RoundedRectangle(trayX0 + 1, trayY0 + 1, trayX1 - 1, trayY1 - 1, 5), Tray);
    art.Fill(Rectangle(trayX0 + 6, trayY0 + 1, trayX1 - 6, trayY0 + 2), Rgb(0, 0, 0, 0.25));

    // A label is centred on its edit: "Name" at 55 + 11 = 66 and "Height", six rows down, at 198,
    // with the text ending at 555 - 6 = 549.
    for (int k = 0; k < static_cast<int>(std::size(FirstColumnLabels)); ++k)
        RightAlignedText(art, FirstColumnLabels[k], FirstColumnX - LabelGap,
                         FirstColumnY + k * EditHeight + EditHeight / 2.0);
    for (int k = 0; k < static_cast<int>(std::size(SecondColumnLabels)); ++k)
        RightAlignedText(art, SecondColumnLabels[k], SecondColumnX - LabelGap,
                         SecondColumnY + k * EditHeight + EditHeight / 2.0);
    return art;
}

struct GlyphColours
{
    // The colour outside the on looks. Push buttons give the same colour for both members, since
    // they have no on state to tell apart.
    ArtColour rest;
    ArtColour on;
};

bool IsDim(const FaceLook& look)
{
    // The disabled look is recognised by its low light value. A new look with lit below 0.1 would
    // be drawn faded as well.
    return look.lit < 0.1;
}

// A bevelled face on its ground with the glyph pressed in while sunken, in
// the on colour in the on looks and faded while disabled.
ArtCanvas GlyphButton(int w, int h, const ArtColour& ground, const FaceLook& look, const Shape& glyph,
                      const GlyphColours& colours)
{
    ArtCanvas art(w, h, ground);
    CaptionFace(art, look, 4);
    // A sunken face moves its glyph half a pixel right and down. The shadow is made from the moved
    // shape, so it keeps its distance to the glyph.
    const double press = look.sunken ? 0.5 : 0.0;
    const Shape shown = Shifted(glyph, press, press);
    art.Fill(Shifted(shown, 0.6, 0.8), Rgb(0, 0, 0, IsDim(look) ? 0.15 : 0.45));
    // A glow above zero marks the on looks of a toggle.
    const ArtColour colour = look.glow > 0 ? colours.on : colours.rest;
    // Disabled glyphs keep 30 percent of their colour: the green Go (130, 236, 140) becomes about
    // (116, 151, 126), a grey that still hints at the button's meaning.
    art.Fill(shown, IsDim(look) ? Mix(colour, Rgb(110, 114, 120), 0.7) : colour);
    return art;
}

Shape PlayGlyph(double w, double h)
{
    // The glyph builders place their shape around the middle of the button. Here, on 40 x 24, the
    // tip is at x = 25 and the base at 16.
    return Triangle(w / 2 + 5, h / 2, w / 2 - 4, 5.5);
}

// A play mark against a bar: on to the next job.
Shape SkipGlyph(double w, double h)
{
    const double cx = w / 2;
    const double cy = h / 2;
    // On a 40-pixel button the triangle spans 14 to 22.5 and the bar 23 to 25.8, so the pair as a
    // whole is centred and not the triangle alone.
    return Any({Triangle(cx + 2.5, cy, cx - 6, 5.5), RoundedRectangle(cx + 3, cy - 5.5, cx + 5.8, cy + 5.5, 0.7)});
}

Shape StopGlyph(double w, double h)
{
    return RoundedRectangle(w / 2 - 5, h / 2 - 5, w / 2 + 5, h / 2 + 5, 1.3);
}

Shape PauseGlyph(double w, double h)
{
    // Both bars are 3 wide with a gap of 3 between them, symmetric about the button's middle.
    return Any({RoundedRectangle(w / 2 - 4.5, h / 2 - 5.5, w / 2 - 1.5, h / 2 + 5.5, 0.8),
                RoundedRectangle(w / 2 + 1.5, h / 2 - 5.5, w / 2 + 4.5, h / 2 + 5.5, 0.8)});
}

bool WriteStripButtons(const std::string& folder)
{
    // Go by the glyph here rather than by the script name: the "pause_states" script belongs to
    // the skip button, while the pause toggle is "pausebtn".
    const struct
    {
        const char* script;
        const char* prefix;
        Shape (*glyph)(double, double);
        GlyphColours colours;
        // Chooses the writer: a toggle gets the full state set with its on looks, the others a
        // push set.
        bool toggle;
        const char* comment;
    } buttons[] = {
        {"mui_renroom_rend_states.sts", "renroom_start", PlayGlyph, {Go, Go}, false,
         "Render room strip: start the queue (a green play mark)."},
        {"mui_renroom_pause_states.sts", "renroom_skip", SkipGlyph, {Ink, Ink}, false,
         "Render room strip: skip the current job (a play mark against a bar)."},
        {"mui_renroom_stop_states.sts", "renroom_stop", StopGlyph, {Halt, Halt}, false,
         "Render room strip: stop the queue (a red square)."},
        {"mui_renroom_pausebtn.sts", "renroom_pause", PauseGlyph, {Ink, Amber}, true,
         "Render room strip: pause the render (two bars, amber while paused)."},
    };
    bool ok = true;
    for (const auto& button : buttons)
    {
        // The shape is built once and used for all looks of the button. The painter below borrows
        // it by reference, so it must not be kept beyond this turn of the loop.
        const Shape glyph = button.glyph(StripButtonWidth, StripHeight);
        const auto paint = [&](const FaceLook& look) {
            return GlyphButton(StripButtonWidth, StripHeight, Black, look, glyph, button.colours);
        };
        // The write stands left of "&& ok", so it runs even after an earlier button failed, while
        // the earlier failure still decides the result. The other loops of this kind rely on the
        // same order.
        ok = (button.toggle ? WriteStateSet(folder, button.script, button.prefix, StripButtonWidth, StripHeight,
                                            button.comment, paint)
                            : WritePushSet(folder, button.script, button.prefix, StripButtonWidth, StripHeight,
                                           button.comment, paint)) &&
             ok;
    }
    return ok;
}

bool WriteEdits(const std::string& folder)
{
    bool ok = WriteEditFieldSkin(folder, "mui_renderroom_edit.sts", "renderroom_field.png", EditWidth, EditHeight,
                                 Tray, 6, 3, "Render room details: a read-only field of the selected job.",
                                 "uplink_opts");
    const struct
    {
        const char* script;
        const char* png;
        int width;
        const char* comment;
    } strip[] = {
        {"mui_renrroom_mssg_edit.sts", "renroom_message_field.png", 420, "Render room strip: the status message."},
        {"mui_renrroom_precen_edit.sts", "renroom_percent_field.png", 70, "Render room strip: the percentage done."},
        {"mui_renroom_scale.sts", "renroom_scale_field.png", 110, "Render room strip: the render window's zoom."},
    };
    // These fields stand on the black strip, unlike the details edits above, and so take Black as
    // their ground and a text style of their own.
    for (const auto& field : strip)
        ok = WriteEditFieldSkin(folder, field.script, field.png, field.width, StripHeight, Black, 8, 4, field.comment,
                                "status_batch_edit") &&
             ok;
    return ok;
}

// The job table's cells: one state of a toggle.
enum class Look
{
    // Whether the toggle is on is kept apart, in CellState::on; the four looks times on and off
    // make the eight states.
    Rest,
    Hover,
    Pressed,
    Disabled
};

struct CellState
{
    // The suffix goes into the picture's file name and scriptState into the script's "assign"
    // line. They differ in places: "over" is assigned to "off_mouse_over".
    const char* suffix;
    const char* scriptState;
    bool on;
    Look look;
};

const CellState CellStates[] = {
    {"off", "off", false, Look::Rest},
    {"over", "off_mouse_over", false, Look::Hover},
    {"down", "off_down", false, Look::Pressed},
    {"on", "on", true, Look::Rest},
    {"on_over", "on_mouse_over", true, Look::Hover},
    {"on_down", "on_down", true, Look::Pressed},
    {"disabled", "disabled_off", false, Look::Disabled},
    {"disabled_on", "disabled_on", true, Look::Disabled},
};

// The row a set of cells stands in: plain rows or the selected one.
struct RowLook
{
    // This "on" means the selected row and not a ticked box: "renroom_xmark_on_off.png" is an
    // unticked box in the selected row.
    const char* setName; // "off" or "on"
    bool selected;
    // The canvas starts filled with this colour and disabled parts fade towards it, so it has to
    // equal the row's real colour in the table.
    ArtColour ground;
    ArtColour wellTop;
    ArtColour wellBottom;
    ArtColour glyph;
};

// The selected row's wells are dark blue instead of grey, so that they look cut into the selection
// colour.
const RowLook Rows[] = {
    {"off", false, EditorGround, Rgb(26, 28, 31), Rgb(58, 62, 68), Rgb(214, 218, 226)},
    {"on", true, Selection, Rgb(24, 42, 104), Rgb(44, 74, 168), Rgb(246, 248, 252)},
};

ArtColour InLook(const ArtColour& colour, Look look, const ArtColour& ground, double disabledFade = 0.6)
{
    // A disabled colour moves towards the ground by disabledFade, 0.6 unless given. The selected
    // row's glyph (246, 248, 252) on the blue (50, 90, 200) becomes about (128, 153, 221).
    switch (look)
    {
    case Look::Hover:
        return Mix(colour, Rgb(255, 255, 255), 0.2);
    case Look::Pressed:
        return Mix(colour, Rgb(0, 0, 0), 0.2);
    case Look::Disabled:
        return Mix(colour, ground, disabledFade);
    // Rest leaves the switch and returns the colour as it came. A look added to the enum without
    // its own case would do the same.
    case Look::Rest:
        break;
    }
    return colour;
}

using CellPainter = void (*)(ArtCanvas&, const RowLook&, const CellState&);

// A sunken box 13 x 13 with a light lower lip; lit around while hovered.
void CellWell(ArtCanvas& art, const RowLook& row, Look look, double x0)
{
    // Wells fade by half rather than by the default 0.6, so a disabled box stays a little clearer
    // than the mark in it.
    const ArtColour top = InLook(row.wellTop, look, row.ground, 0.5);
    const ArtColour bottom = InLook(row.wellBottom, look, row.ground, 0.5);
    art.Fill(RoundedRectangle(x0, 1, x0 + 13, 14.5, 3), Rgb(255, 255, 255, look == Look::Disabled ? 0.05 : 0.14));
    // For looks other than Disabled the blend amount is 0 and the rim keeps its near-black.
    art.Fill(RoundedRectangle(x0, 1, x0 + 13, 14, 3), Mix(Rgb(12, 13, 15), row.ground, look == Look::Disabled ? 0.5 : 0));
    art.Fill(RoundedRectangle(x0 + 1, 2, x0 + 12, 13, 2.3), Vertical(top, bottom, 2, 13));
    // The ring is the outer box minus the inner one, so it covers just the rim and leaves the
    // floor untouched.
    if (look == Look::Hover)
        art.Fill(Without(RoundedRectangle(x0, 1, x0 + 13, 14, 3), RoundedRectangle(x0 + 1, 2, x0 + 12, 13, 2.3)),
                 Rgb(150, 200, 255, 0.8));
}

// Queued and cubic boxes: an x while on.
void XMarkCell(ArtCanvas& art, const RowLook& row, const CellState& state)
{
    CellWell(art, row, state.look, 1);
    // An unticked box is the well alone; the box is already complete here.
    if (!state.on)
        return;
    const double d = state.look == Look::Pressed ? 0.5 : 0.0;
    // The strokes run from 4.6 to 10.4 both ways and cross at 7.5, the centre of the box, which
    // spans 1 to 14.
    const Shape cross = Any({Stroke(4.6 + d, 4.6 + d, 10.4 + d, 10.4 + d, 1.05),
                             Stroke(4.6 + d, 10.4 + d, 10.4 + d, 4.6 + d, 1.05)});
    art.Fill(Shifted(cross, 0.5, 0.6), Rgb(0, 0, 0, 0.45));
    art.Fill(cross, InLook(row.glyph, state.look, row.ground));
}

// The rendered mark: a green tick once the job is rendered. The column is
// never clickable, so its disabled looks are the ones shown and stay clear.
void TickCell(ArtCanvas& art, const RowLook& row, const CellState& state)
{
    art.Fill(RoundedRectangle(3.5, 5.5, 11.5, 13, 2), Rgb(0, 0, 0, 0.18));
    if (!state.on)
    {
        // The waiting mark is a small dot blended a little over halfway into the row. It ignores
        // the look, so the pictures of all the off states are the same.
        art.Fill(Disc(7.5, 9.2, 1.3), Mix(row.glyph, row.ground, 0.55));
        return;
    }
    // The usual green would be weak against the selection blue, so the selected row gets a much
    // lighter one.
    const ArtColour green = row.selected ? Rgb(176, 250, 170) : Done;
    const Shape tick = Any({Stroke(3.2, 7.8, 6.2, 11.2, 1.15), Stroke(6.2, 11.2, 12, 3.4, 1.15)});
    art.Fill(Shifted(tick, 0.5, 0.7), Rgb(0, 0, 0, 0.5));
    // The fade of 0.15 replaces the default 0.6; with the default, the tick would sink into the
    // row in the disabled looks.
    art.Fill(tick, InLook(green, state.look, row.ground, 0.15));
}

// The pressed or hovered cells of buttons that open something: a soft
// plate behind the glyph.
void ButtonPlate(ArtCanvas& art, const RowLook& row, Look look)
{
    // At rest and disabled neither test matches and nothing is drawn, so the glyph stands directly
    // on the row colour.
    if (look == Look::Hover)
        art.Fill(RoundedRectangle(0.5, 0.5, art.Width() - 0.5, art.Height() - 0.5, 3),
                 Mix(row.ground, Rgb(255, 255, 255), 0.16));
    if (look == Look::Pressed)
        art.Fill(RoundedRectangle(0.5, 0.5, art.Width() - 0.5, art.Height() - 0.5, 3),
                 Mix(row.ground, Rgb(0, 0, 0), 0.25));
}

void PaintGlyph(ArtCanvas& art, const Shape& glyph, const ArtColour& colour, const RowLook& row, Look look)
{
    // Callers that lay details over the glyph work out the same half-pixel shift themselves.
    // Changing it here alone would let those details slide on a pressed glyph.
    const double d = look == Look::Pressed ? 0.5 : 0.0;
    const Shape shown = Shifted(glyph, d, d);
    art.Fill(Shifted(shown, 0.6, 0.7), Rgb(0, 0, 0, look == Look::Disabled ? 0.12 : 0.4));
    art.Fill(shown, InLook(colour, look, row.ground));
}

// The output file: a disk with its shutter and label.
void SaveCell(ArtCanvas& art, const RowLook& row, const CellState& state)
{
    ButtonPlate(art, row, state.look);
    const Shape body = Polygon({{2.5, 1.5}, {11.5, 1.5}, {13.5, 3.5}, {13.5, 13.5}, {2.5, 13.5}});
    const Shape shutter = Rectangle(5, 1.5, 11, 5.5);
    const Shape label = RoundedRectangle(4.5, 8, 11.5, 13.5, 0.8);
    // Only the disk's body goes through PaintGlyph and casts a shadow. Shutter and label are then
    // laid over it, and their slot and text lines after them.
    PaintGlyph(art, body, Rgb(120, 160, 220), row, state.look);
    const double d = state.look == Look::Pressed ? 0.5 : 0.0;
    art.Fill(Shifted(shutter, d, d), InLook(Rgb(200, 206, 216), state.look, row.ground));
    art.Fill(Shifted(Rectangle(9, 2.3, 10.2, 4.8), d, d), InLook(Rgb(60, 70, 90), state.look, row.ground));
    art.Fill(Shifted(label, d, d), InLook(Rgb(240, 242, 246), state.look, row.ground));
    art.Fill(Shifted(Rectangle(5.8, 10, 10.2, 10.7), d, d), InLook(Rgb(150, 156, 168), state.look, row.ground));
    art.Fill(Shifted(Rectangle(5.8, 11.8, 10.2, 12.5), d, d), InLook(Rgb(150, 156, 168), state.look, row.ground));
}

// Still and panorama jobs: a camera.
void CameraCell(ArtCanvas& art, const RowLook& row, const CellState& state)
{
    ButtonPlate(art, row, state.look);
    const Shape body = Any({RoundedRectangle(3, 4, 19, 13, 1.6), RoundedRectangle(7, 2, 12, 5, 0.8)});
    // The hole has radius 3.4 and the lens drawn into it 2.6, which leaves a ring 0.8 wide that
    // separates the lens from the body.
    PaintGlyph(art, Without(body, Disc(11, 8.5, 3.4)), row.glyph, row, state.look);
    const double d = state.look == Look::Pressed ? 0.5 : 0.0;
    art.Fill(Shifted(Disc(11, 8.5, 2.6), d, d), InLook(Rgb(70, 110, 170), state.look, row.ground));
    art.Fill(Shifted(Disc(10.2, 7.7, 0.9), d, d), InLook(Rgb(220, 236, 255), state.look, row.ground));
    art.Fill(Shifted(Rectangle(15, 5.5, 17.3, 6.7), d, d), InLook(Amber, state.look, row.ground));
}

// Movie jobs: a strip of film with its sprocket holes.
void MovieCell(ArtCanvas& art, const RowLook& row, const CellState& state)
{
    ButtonPlate(art, row, state.look);
    const Shape strip = RoundedRectangle(2, 2, 20, 13, 1);
    // Holes and picture windows are left out of the shape instead of being painted dark, so the
    // row's colour shows through in both cell sets.
    const Shape film = [=](double x, double y) {
        if (!strip(x, y))
            return false;
        for (int i = 0; i < 5; ++i)
        {
            // The hole centres run from 4.2 to 17.8 in steps of 3.4, with the third at 11, the
            // middle of the strip.
            const double hx = 4.2 + 3.4 * i;
            if (Rectangle(hx - 0.7, 3.2, hx + 0.7, 4.4)(x, y) || Rectangle(hx - 0.7, 10.6, hx + 0.7, 11.8)(x, y))
                return false;
        }
        return !Rectangle(4, 5.5, 10.3, 9.5)(x, y) && !Rectangle(11.7, 5.5, 18, 9.5)(x, y);
    };
    PaintGlyph(art, film, row.glyph, row, state.look);
}

bool WriteCellSet(const std::string& folder, const std::string& stem, int width, CellPainter paint,
                  const std::string& comment)
{
    bool ok = true;
    for (const RowLook& row : Rows)
    {
        // For the stem "xmark" this gives "mui_xmark_off.sts" and "mui_xmark_on.sts", with
        // pictures such as "renroom_xmark_off_over.png".
        const std::string script = "mui_" + stem + "_" + row.setName + ".sts";
        // The comment follows a single "#", so it has to be one line of text.
        std::string text = "size rgb " + std::to_string(width) + " " + std::to_string(CellHeight) + "\n# " +
                           comment + (row.selected ? " Selected row, on the selection blue." : " Plain row.") +
                           "\n";
        for (const CellState& state : CellStates)
        {
            ArtCanvas art(width, CellHeight, row.ground);
            paint(art, row, state);
            const std::string png = "renroom_" + stem + "_" + row.setName + "_" + state.suffix + ".png";
            ok = art.WriteColour(folder, png) && ok;
            // The picture is named first and the state it serves after it; the two lines belong
            // together in this order.
            text += "copy " + png + "\nassign " + state.scriptState + "\n";
        }
        // The script is written even if one of its pictures failed; the return value tells the
        // caller.
        ok = WriteText(folder, script, text + "finish\n") && ok;
    }
    return ok;
}

bool WriteTableCells(const std::string& folder)
{
    // The painters draw at fixed pixel positions, so the width given here must suit the painter:
    // the film strip reaches x = 20 and needs the 22-pixel cell. Each call writes two scripts with
    // eight pictures apiece.
    bool ok = WriteCellSet(folder, "xmark", 15, XMarkCell, "Render job table: queued and cubic boxes, an x while on.");
    ok = WriteCellSet(folder, "tickmark", 15, TickCell, "Render job table: a green tick once rendered.") && ok;
    ok = WriteCellSet(folder, "saveicon", 16, SaveCell, "Render job table: choose the output file (a disk).") && ok;
    ok = WriteCellSet(folder, "uplink_entry_cam", 22, CameraCell, "Render job table: a still or panorama job.") && ok;
    ok = WriteCellSet(folder, "uplink_entry_mov", 22, MovieCell, "Render job table: a movie job.") && ok;
    return ok;
}

// The buttons under the table, 22 x 16 between the bar's grooves on the
// editor ground.
void BarFace(ArtCanvas& art, Look look)
{
    const double w = art.Width();
    const double h = art.Height();
    const bool sunken = look == Look::Pressed;
    const ArtColour top = InLook(Rgb(96, 101, 110), look, EditorGround);
    const ArtColour bottom = InLook(Rgb(66, 70, 77), look, EditorGround);
    art.Fill(RoundedRectangle(0, 0, w, h, 4), Rgb(14, 15, 17));
    const Shape body = RoundedRectangle(1, 1, w - 1, h - 1, 3);
    // With h = 16, t goes from 0 at y = 1 to 1 at y = 15. Pressing reverses it, so the face is
    // darker at the top and looks hollow.
    art.Fill(body, [=](double, double y) {
        const double t = (y - 1) / (h - 2);
        return Mix(top, bottom, sunken ? 1 - t : t);
    });
    // Taking away the body with its left and top edges moved in by one leaves a thin edge along
    // the top and left. The next shape does the opposite for bottom and right.
    const Shape lit = Without(body, RoundedRectangle(2, 2, w - 1, h - 1, 3));
    const Shape shade = Without(body, RoundedRectangle(1, 1, w - 2, h - 2, 3));
    // When pressed, the two edges swap roles: the dark one goes to the top and left, and a much
    // fainter light to the bottom and right.
    art.Fill(sunken ? shade : lit, Rgb(255, 255, 255, sunken ? 0.08 : 0.25));
    art.Fill(sunken ? lit : shade, Rgb(0, 0, 0, 0.35));
}

Shape MinusIcon()
{
    // The icons use fixed positions for the 22 x 16 face; this bar is centred on x = 11.
    return RoundedRectangle(6.5, 7, 15.5, 9.2, 0.9);
}

// Two pages, the front one filled with a plus cut out of it: a copy of the
// job.
Shape CopyIcon()
{
    const Shape back = Without(RoundedRectangle(4.5, 2, 12.5, 10, 1.2), RoundedRectangle(5.8, 3.3, 11.2, 8.7, 0.4));
    const Shape front = RoundedRectangle(8.5, 4.5, 17, 13, 1.2);
    // The two bars of the plus cross at (12.75, 8.75), the centre of the front page.
    const Shape plus = Any({Rectangle(12.15, 6.2, 13.35, 11.3), Rectangle(10.2, 8.15, 15.3, 9.35)});
    // The back page shows only where the front one does not cover it. Without that test its
    // outline would show through the cut-out plus.
    return [=](double x, double y) { return (back(x, y) && !front(x, y)) || (front(x, y) && !plus(x, y)); };
}

bool WriteBarButtons(const std::string& folder)
{
    const struct
    {
        const char* script;
        const char* prefix;
        Shape icon;
        ArtColour colour;
        const char* comment;
    } buttons[] = {
        {"mui_minus_button.sts", "renroom_minus", MinusIcon(), Rgb(240, 120, 110),
         "Under the job table: delete the selected job (a red minus)."},
        {"mui_renderque_batchrender.sts", "renroom_copy", CopyIcon(), Rgb(226, 230, 238),
         "Under the job table: duplicate the selected job (two pages and a plus)."},
    };
    const struct
    {
        const char* suffix;
        const char* scriptState;
        // These are push buttons, so the four off looks are enough and no on state is assigned.
        Look look;
    } looks[] = {{"off", "off", Look::Rest},
                 {"over", "off_mouse_over", Look::Hover},
                 {"down", "off_down", Look::Pressed},
                 {"disabled", "disabled_off", Look::Disabled}};
    bool ok = true;
    for (const auto& button : buttons)
    {
        // The size written here must match the canvas made below for each look.
        std::string text = std::string("size rgb 22 16\n# ") + button.comment + "\n";
        for (const auto& look : looks)
        {
            ArtCanvas art(22, 16, EditorGround);
            BarFace(art, look.look);
            const double d = look.look == Look::Pressed ? 0.6 : 0.0;
            // The shadow adds 0.8 to the pressed shift and so keeps its distance when the icon
            // moves.
            art.Fill(Shifted(button.icon, d + 0.8, d + 0.8), Rgb(0, 0, 0, 0.45));
            art.Fill(Shifted(button.icon, d, d), InLook(button.colour, look.look, EditorGround));
            const std::string png = std::string(button.prefix) + "_" + look.suffix + ".png";
            ok = art.WriteColour(folder, png) && ok;
            text += "copy " + png + "\nassign " + look.scriptState + "\n";
        }
        ok = WriteText(folder, button.script, text + "finish\n") && ok;
    }
    return ok;
}

// A clapper board: the editor's way to the render room.
Shape ClapperGlyph(double w, double h)
{
    const double x0 = w / 2 - 7;
    const double x1 = w / 2 + 7;
    const double cy = h / 2;
    const Shape board = RoundedRectangle(x0, cy - 1.5, x1, cy + 6.5, 1);
    const Shape stripes = [=](double x, double y) {
        // The diagonal stripes repeat every 5 pixels and 2.4 of them are cut out. At (10, 10) the
        // remainder is 0, a gap; at (13, 10) it is 3, solid. Adding 40 keeps the value positive,
        // since fmod keeps the sign of its first argument and x - y can fall to -24 on this
        // button.
        return std::fmod(x - y + 40, 5.0) < 2.4;
    };
    // The bar rises to the right while its left end stays close to the board, so the clapper
    // stands open.
    const Shape clapper = Polygon({{x0 - 0.5, cy - 4.2}, {x1 - 0.8, cy - 7.6}, {x1 - 0.2, cy - 5.4}, {x0, cy - 2.2}});
    const Shape topBand = Rectangle(x0, cy - 1.5, x1, cy + 1.2);
    return [=](double x, double y) {
        // The top band is part of the board, so it has to be tested first. Asking the board first
        // would fill in its stripes.
        if (clapper(x, y) || topBand(x, y))
            return !stripes(x, y);
        return board(x, y);
    };
}

bool WriteEditorButtons(const std::string& folder)
{
    constexpr int ToolWidth = 28;
    constexpr int ToolHeight = 24;
    const Shape clapper = ClapperGlyph(ToolWidth, ToolHeight);
    // Written as a state set, so the glyph also needs an on colour, here a light blue.
    bool ok = WriteStateSet(folder, "mui_frame_renderbtn_states.sts", "frame_renderroom", ToolWidth, ToolHeight,
                            "Render-queue editor tool bar: go to the render room (a clapper board).",
                            [&](const FaceLook& look) {
                                return GlyphButton(ToolWidth, ToolHeight, ToolBar, look, clapper,
                                                   {Rgb(230, 234, 240), Rgb(196, 226, 255)});
                            });

    constexpr int JumpWidth = 60;
    constexpr int JumpHeight = 24;
    // The strokes lie in the button's own pixels, centred on y = 12, half of JumpHeight. They end
    // at about 17.6, left of the word that starts at 22.
    const Shape arrow = Any({Stroke(8, 12, 16, 12, 1.0), Stroke(12.5, 8, 16.6, 12, 1.0), Stroke(12.5, 16, 16.6, 12, 1.0),
                             RoundedRectangle(5.5, 7, 7.3, 17, 0.6)});
    ok = WritePushSet(folder, "mui_jumpbtn_states.sts", "uplinkedit_jump", JumpWidth, JumpHeight,
                      "Render-queue editor: jump the planet to the selected job (an arrow to a mark).",
                      [&](const FaceLook& look) {
                          // Text takes no look and cannot fade the word itself, so the disabled
                          // grey is chosen here.
                          const ArtColour ink = IsDim(look) ? Rgb(128, 132, 138) : Ink;
                          ArtCanvas art = GlyphButton(JumpWidth, JumpHeight, ToolBar, look, arrow, {ink, ink});
                          // Matches the shift GlyphButton gives the arrow, so that word and arrow
                          // move together when pressed.
                          const double press = look.sunken ? 0.5 : 0.0;
                          Text(art, "Jump", 22 + press, JumpHeight / 2.0 + press, ink, 10);
                          return art;
                      }) &&
         ok;
    return ok;
}
} // namespace

bool WriteRenderRoomArt(const std::string& folder)
{
    // The panel holds the labels but not the edits, whose skins WriteEdits makes separately.
    bool ok = WritePicture(folder, "renderroom_panel.png", "mui_renderroom_bg.sts", ControlPanel(),
                           "Render room control panel: the job table's well and the details labels.");
    // The groups do not depend on one another's output. A failure in one still lets the rest be
    // written and makes the final result false.
    ok = WriteEdits(folder) && ok;
    ok = WriteStripButtons(folder) && ok;
    ok = WriteTableCells(folder) && ok;
    ok = WriteBarButtons(folder) && ok;
    ok = WriteEditorButtons(folder) && ok;
    return ok;
}
