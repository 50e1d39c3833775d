// The uplink queue panel: its frame with the labels of the detail controls
// and the well around the rows, the labelled command buttons, the folder
// button, the check toggles, the row pieces (caption faces of still and
// movie jobs, the queued lamp and the rendered tick), the edit fields, the
// render-setting list and the scroll-bar thumbs, each with its image script.
#include "ProcessPanelArt.h"

#include "ArtCanvas.h"
#include "ArtCaption.h"
#include "BrowseArt.h"
#include "ButtonFaces.h"
#include "TextWidgetArt.h"

#include <string>

namespace
{
using Shape = ArtCanvas::Shape;

const ArtColour Plate = Rgb(90, 92, 96);
const ArtColour Label = Rgb(214, 218, 224);
const ArtColour Accent = Rgb(150, 226, 150);
const ArtColour Glyph = Rgb(234, 237, 242);
const ArtColour GlyphOn = Rgb(196, 226, 255);
const ArtColour GlyphDim = Rgb(128, 132, 138);
const ArtColour Lamp = Rgb(110, 220, 110);

// The panel is laid out in panel coordinates and cut at row 36: the top picture holds 36 rows and
// the body the other 208.
constexpr int PanelWidth = 689;
constexpr int PanelHeight = 244;
constexpr int TopHeight = 36;

bool IsDim(const FaceLook& look)
{
    return look.lit < 0.1;
}
bool IsOn(const FaceLook& look)
{
    return look.glow > 0;
}

// A well sunk into the plate: dark rim, darker floor, light lower lip.
void Well(ArtCanvas& art, double x0, double y0, double x1, double y1, double top)
{
    // Three fills, each ending a pixel higher: for a well from 36 to 233 the light reaches 233,
    // the dark rim 232 and the floor 231, so a one-pixel lip of light is left below. Subtracting
    // top turns panel rows into picture rows.
    art.Fill(RoundedRectangle(x0, y0 - top, x1, y1 - top, 5), Rgb(255, 255, 255, 0.18));
    art.Fill(RoundedRectangle(x0, y0 - top, x1, y1 - 1 - top, 5), Rgb(24, 26, 29));
    art.Fill(RoundedRectangle(x0 + 1, y0 + 1 - top, x1 - 1, y1 - 2 - top, 4), Rgb(44, 47, 52));
}

void Text(ArtCanvas& art, const std::string& text, double x, double centreY, double top, const ArtColour& colour,
          int pixelHeight = 11)
{
    // centreY is a panel row and top makes it a canvas row: in the body picture a label at 55 is
    // drawn at 19. The command buttons pass 0, as they measure from their own canvas.
    const Caption caption(art.Width(), art.Height(), text, pixelHeight, x, centreY - top);
    caption.Draw(art, colour);
}

// The whole panel face; the two frame pictures are its rows from top on.
void PanelFace(ArtCanvas& art, double top)
{
    const double w = art.Width();
    // Adding top keeps the gradient unbroken across the cut: row 0 of the body blends at 36 / 244,
    // the value the top picture would reach at its next row.
    art.Fill(Everywhere(),
             [=](double, double y) { return Mix(Rgb(104, 107, 113), Rgb(70, 73, 78), (y + top) / PanelHeight); });
    // In the body picture this strip lands at -36 to -35, off the canvas. Both calls paint
    // everything and rely on Fill leaving out what lies outside.
    art.Fill(Rectangle(0, 0 - top, w, 1 - top), Rgb(255, 255, 255, 0.35));
    art.Fill(Rectangle(0, 22 - top, w, 23 - top), Rgb(0, 0, 0, 0.35));
    art.Fill(Rectangle(0, 23 - top, w, 24 - top), Rgb(255, 255, 255, 0.25));
    Text(art, "Uplink Queue", 14, 11, top, Accent, 12);
    // The scroll bar's groove and the rows' well with its column heads.
    Well(art, 12, 36, 30, 233, top);
    // This well starts at 28 and so crosses the cut at 36, as do its column heads centred on 37;
    // both pictures must draw them for the halves to join.
    Well(art, 38, 28, 332, 196, top);
    Text(art, "On", 46, 37, top, Label, 9);
    Text(art, "Job", 76, 37, top, Label, 9);
    Text(art, "Output", 130, 37, top, Label, 9);
    Text(art, "Done", 300, 37, top, Label, 9);
    // The thumbnail's frame.
    Well(art, 341, 21, 449, 130, top);
    const struct
    {
        const char* text;
        double x;
        double y;
    } labels[] = {
        {"Setting", 455, 36},  {"Shadows", 550, 55}, {"Size", 455, 73},    {"x", 588, 73},      {"Length", 455, 97},
        {"s", 592, 97},        {"Rate", 455, 118},   {"=", 601, 118},      {"Range", 455, 139}, {"-", 589, 139},
        {"CubicVR", 550, 158}, {"Output", 345, 178}, {"Status", 345, 205}, {"Time", 548, 205},
    };
    for (const auto& label : labels)
        Text(art, label.text, label.x, label.y, top, Label, 10);
    // Screws in the corners.
    for (const double x : {6.0, w - 6.0})
        for (const double y : {PanelHeight - 6.0})
        {
            // The only row is 244 - 6 = 238, so the screws sit in the two lower corners: at 202 in
            // the body picture and below the 36 rows of the top one.
            art.Fill(Disc(x, y - top, 3.0), Rgb(60, 63, 68));
            art.Fill(Disc(x, y - top, 2.3), [=](double px, double py) {
                return Mix(Rgb(235, 237, 240), Rgb(130, 134, 140), (px - x + py - (y - top) + 3) / 6);
            });
            art.Fill(Stroke(x - 1.6, y - top + 1.6, x + 1.6, y - top - 1.6, 0.45), Rgb(60, 63, 68));
        }
}

using Icon = Shape (*)(double w, double h);

// The width is unnamed since the sign is placed from the left; it stays in the signature because
// the button table stores all icons as the one Icon type.
Shape PlayIcon(double, double h)
{
    return Polygon({{9, h / 2 - 5}, {17, h / 2}, {9, h / 2 + 5}});
}

Shape DuplicateIcon(double, double h)
{
    // The back sheet is an outline and the front one solid. Merging them into one shape lets the
    // translucent shadow be laid once, though the sheets overlap from 11 to 16.
    const double cy = h / 2;
    return Any(
        {Without(RoundedRectangle(7, cy - 6, 16, cy + 3, 1), RoundedRectangle(8.5, cy - 4.5, 14.5, cy + 1.5, 0.5)),
         RoundedRectangle(11, cy - 2, 20, cy + 7, 1)});
}

Shape DeleteIcon(double, double h)
{
    const double cy = h / 2;
    return Any({Stroke(9, cy - 4, 17, cy + 4, 1.1), Stroke(9, cy + 4, 17, cy - 4, 1.1)});
}

Shape JumpIcon(double, double h)
{
    const double cy = h / 2;
    return Any({Stroke(7, cy, 16, cy, 1.0), Stroke(12, cy - 4, 16.5, cy, 1.0), Stroke(12, cy + 4, 16.5, cy, 1.0)});
}

Shape FolderIcon(double w, double h)
{
    // The one icon placed by width: its button has no caption, so it is centred, from 8 to 22 on a
    // width of 30.
    const double cx = w / 2;
    const double cy = h / 2;
    return Any({RoundedRectangle(cx - 7, cy - 3.5, cx + 7, cy + 5, 1.2),
                RoundedRectangle(cx - 7, cy - 5.5, cx - 1, cy - 2.5, 1)});
}

// Command buttons: the bevelled face, an icon at the left and a caption.
struct LabelledButton
{
    // The button table fills these by position, so the order of the members matters. A null
    // caption makes a button with its icon alone.
    const char* script;
    const char* prefix;
    int width;
    int height;
    Icon icon;
    const char* caption;
};

bool WriteLabelledButton(const std::string& folder, const LabelledButton& button)
{
    return WriteStateSet(folder, button.script, button.prefix, button.width, button.height, "Uplink queue button.",
                         [&](const FaceLook& look) {
                             ArtCanvas art(button.width, button.height, Plate);
                             CaptionFace(art, look, 4);
                             const double press = look.sunken ? 0.5 : 0.0;
                             const ArtColour ink = IsDim(look) ? GlyphDim : IsOn(look) ? GlyphOn : Glyph;
                             // The icon is fitted to one pixel less than the height, so on a
                             // 24-pixel button it centres on 11.5 while the caption centres on 12.
                             // When pressed, both move by half a pixel.
                             const Shape icon = Shifted(button.icon(button.width, button.height - 1), press, press);
                             art.Fill(Shifted(icon, 0.6, 0.8), Rgb(0, 0, 0, IsDim(look) ? 0.15 : 0.4));
                             art.Fill(icon, ink);
                             if (button.caption != nullptr)
                                 Text(art, button.caption, 24 + press, button.height / 2.0 + press, 0, ink, 10);
                             return art;
                         });
}

// The shadows and cubic toggles: a sunken box, a tick while on.
bool WriteCheckToggle(const std::string& folder)
{
    return WriteStateSet(
        folder, "uplink_shadows_states.sts", "uplink_check", 16, 16,
        "Shadows and cubic-panorama toggles: a box, ticked while on.", [](const FaceLook& look) {
            ArtCanvas art(16, 16, Plate);
            art.Fill(Everywhere(), Plate);
            art.Fill(RoundedRectangle(1, 1, 15, 15, 3), Rgb(22, 24, 27));
            const ArtColour floor = look.top;
            // The floor takes the state's own colour from look.top, darkened by 35 percent at the
            // upper edge, as if the rim cast a shade into the box.
            art.Fill(RoundedRectangle(2, 2, 14, 14, 2.5), Vertical(Mix(floor, Rgb(0, 0, 0), 0.35), floor, 2, 14));
            if (IsOn(look))
            {
                const Shape tick = Any({Stroke(4.5, 8.5, 7, 11.5, 1.1), Stroke(7, 11.5, 12, 4.5, 1.1)});
                art.Fill(Shifted(tick, 0.5, 0.6), Rgb(0, 0, 0, 0.4));
                art.Fill(tick, IsDim(look) ? GlyphDim : Lamp);
            }
            return art;
        });
}

Shape FilmIcon(double cx, double cy)
{
    const Shape strip = RoundedRectangle(cx - 9, cy - 6, cx + 9, cy + 6, 1);
    // The lambda copies strip and the centre, so the shape stays usable after this function
    // returns. A point counts as film only if it is in the strip and outside the holes and the
    // picture window.
    return [=](double x, double y) {
        if (!strip(x, y))
            return false;
        for (int i = 0; i < 4; ++i)
        {
            // Holes are centred at -6, -2, 2 and 6 from cx; for cx = 52 that is 46, 50, 54 and 58,
            // each tested in the upper and the lower row.
            const double hx = cx - 6 + 4 * i;
            if (Rectangle(hx - 0.8, cy - 4.8, hx + 0.8, cy - 3.2)(x, y) ||
                Rectangle(hx - 0.8, cy + 3.2, hx + 0.8, cy + 4.8)(x, y))
                return false;
        }
        return !Rectangle(cx - 7, cy - 2, cx + 7, cy + 2)(x, y);
    };
}

Shape PictureIcon(double cx, double cy)
{
    const Shape frame =
        Without(RoundedRectangle(cx - 9, cy - 6, cx + 9, cy + 6, 1), Rectangle(cx - 7.5, cy - 4.5, cx + 7.5, cy + 4.5));
    const Shape hills =
        Polygon({{cx - 7.5, cy + 4.5}, {cx - 3, cy - 1}, {cx, cy + 2}, {cx + 3, cy - 2.5}, {cx + 7.5, cy + 4.5}});
    return Any({frame, hills, Disc(cx - 3.5, cy - 2, 1.3)});
}

// The caption face of a row; the button draws the number and the name.
bool WriteRowCaption(const std::string& folder, const char* script, const char* prefix, bool movie)
{
    constexpr int W = 240;
    constexpr int H = 30;
    const std::string comment =
        movie ? "Uplink queue row of a movie job." : "Uplink queue row of a still or panorama job.";
    return WriteStateSet(folder, script, prefix, W, H, comment, [movie](const FaceLook& look) {
        // This is the colour of the floor that Well paints, so the area around the face's rounded
        // corners blends into the rows' well.
        ArtCanvas art(W, H, Rgb(44, 47, 52));
        art.Fill(Everywhere(), Rgb(44, 47, 52));
        CaptionFace(art, look, 3);
        // A dark column at 34 beside a light one at 35 looks like a groove. The icon, 18 wide
        // around 52, begins at 43 and so stays clear of it.
        art.Fill(Rectangle(34, 5, 35, H - 5), Rgb(0, 0, 0, 0.35));
        art.Fill(Rectangle(35, 5, 36, H - 5), Rgb(255, 255, 255, 0.15));
        const Shape icon = movie ? FilmIcon(52, H / 2.0) : PictureIcon(52, H / 2.0);
        art.Fill(Shifted(icon, 0.5, 0.7), Rgb(0, 0, 0, 0.35));
        art.Fill(icon, IsDim(look) ? GlyphDim : IsOn(look) ? GlyphOn : Glyph);
        return art;
    });
}

// The queued toggle of a row: a lamp, lit while the job is queued.
bool WriteQueuedLamp(const std::string& folder)
{
    return WriteStateSet(
        folder, "uplink_entry_states.sts", "uplink_lamp", 30, 30,
        "Queued toggle of an uplink queue row: a lamp lit while queued.", [](const FaceLook& look) {
            ArtCanvas art(30, 30, Rgb(44, 47, 52));
            art.Fill(Everywhere(), Rgb(44, 47, 52));
            CaptionFace(art, look, 4);
            const double press = look.sunken ? 0.5 : 0.0;
            art.Fill(Disc(15 + press, 15 + press, 6.5), Rgb(20, 22, 25));
            // A dim lamp that is on keeps some green, being mixed 60 percent of the way to grey,
            // so its state can still be told.
            const ArtColour lit = IsDim(look) ? Mix(Lamp, Rgb(70, 74, 80), 0.6) : Lamp;
            const ArtColour glass = IsOn(look) ? lit : Rgb(52, 58, 54);
            // Blends from the glass colour toward one 45 percent darker. The blend is centred on
            // 15, so at rest the middle of the lamp gets 6 / 12 = 0.5.
            art.Fill(Disc(15 + press, 15 + press, 5.2), [=](double x, double y) {
                return Mix(glass, Mix(glass, Rgb(0, 0, 0), 0.45), ((x - 15) + (y - 15) + 6) / 12);
            });
            art.Fill(Disc(13 + press, 13 + press, 1.6), Rgb(255, 255, 255, IsOn(look) ? 0.7 : 0.25));
            return art;
        });
}

// The rendered mark of a row: a groove, with a green tick once rendered.
bool WriteRenderedTick(const std::string& folder)
{
    return WriteStateSet(
        folder, "uplink_entry_tick.sts", "uplink_tick", 15, 30, "Rendered mark of an uplink queue row.",
        [](const FaceLook& look) {
            ArtCanvas art(15, 30, Rgb(44, 47, 52));
            art.Fill(Everywhere(), Rgb(44, 47, 52));
            art.Fill(RoundedRectangle(1, 2, 14, 28, 3), Rgb(22, 24, 27));
            art.Fill(RoundedRectangle(2, 3, 13, 27, 2.5), Vertical(Rgb(30, 32, 36), Rgb(56, 60, 66), 3, 27));
            // Only the on state decides here: a dim face with the mark on keeps the full green,
            // unlike the check toggle's tick.
            if (IsOn(look))
            {
                const Shape tick = Any({Stroke(3.8, 15, 6.5, 19, 1.1), Stroke(6.5, 19, 11.2, 10, 1.1)});
                art.Fill(Shifted(tick, 0.5, 0.6), Rgb(0, 0, 0, 0.5));
                art.Fill(tick, Lamp);
            }
            return art;
        });
}

bool WriteField(const std::string& folder, const char* script, const char* png, int w, int h)
{
    ArtCanvas art(w, h, Plate);
    EditField(art, w, h);
    // The edit area keeps 4 pixels clear at each side and 1 above and below: a field of 66 x 18
    // gets 58 x 16.
    const std::string text = "size rgb " + std::to_string(w) + " " + std::to_string(h) +
                             "\n# Uplink queue field: a dark well with light text.\ncopy " + png +
                             "\nassign image\nedit 4 1 " + std::to_string(w - 8) + " " + std::to_string(h - 2) +
                             " status_text mui_pp_selected\nfinish\n";
    // The && stops at the first failure, so the script is not written when its picture could not
    // be.
    return art.WriteColour(folder, png) && WriteText(folder, script, text);
}

bool WriteSettingList(const std::string& folder)
{
    // The lambda answers with the same plate colour at every point. The text starts at 7 and is
    // 130 wide, which leaves 23 of the 160 pixels free at the right.
    return WriteListBoxSkin(folder, "uplink_listbox.lbs", "uplink_listbox", 160, 18,
                            [](double, double) { return Plate; }, "Render-setting list of the uplink queue.",
                            "lbText 7 1 130 16 mui_editor_fg\nlbExpand 160 FILE_COLOR PP_SEL_PP_COLOUR WHITE_COLOR\n");
}

// Scroll thumbs in the panel's accent on its dark groove.
bool WriteScrollThumbs(const std::string& folder)
{
    const struct
    {
        const char* script;
        const char* chevron;
        const char* comment;
    } thumbs[] = {
        {"uplink_scroll_off.sts", nullptr, "Uplink queue scroll thumb at rest."},
        {"uplink_scroll_up.sts", "scroll_chevron_up_mask.png", "Uplink queue scroll thumb at the end of the rows."},
        {"uplink_scroll_down.sts", "scroll_chevron_down_mask.png",
         "Uplink queue scroll thumb at the start of the rows."},
    };
    bool ok = true;
    for (const auto& thumb : thumbs)
    {
        std::string text = std::string("size rgb 11 24\n# ") + thumb.comment +
                           "\nclear darkgrey\nmap lightgreen scroll_thumb_mask.png\n";
        // The thumb at rest has a null chevron and gets no second map line; the test also keeps a
        // null pointer out of the string addition.
        if (thumb.chevron != nullptr)
            text += std::string("map darkgrey ") + thumb.chevron + "\n";
        text += "assign image\nfinish\n";
        ok = WriteText(folder, thumb.script, text) && ok;
    }
    return ok;
}

const LabelledButton CommandButtons[] = {
    {"uplink_start_states.sts", "uplink_start", 80, 24, PlayIcon, "Start"},
    {"uplink_duplicate_states.sts", "uplink_duplicate", 95, 24, DuplicateIcon, "Duplicate"},
    {"uplink_delete_states.sts", "uplink_delete", 90, 24, DeleteIcon, "Delete"},
    {"bui_jumpbtn_states.sts", "bui_jump", 52, 22, JumpIcon, "Jump"},
    {"uplink_save_states.sts", "uplink_save", 30, 20, FolderIcon, nullptr},
};
} // namespace

bool WriteProcessPanelArt(const std::string& folder)
{
    // Every writer runs even after a failure, because its call comes before && ok; the result is
    // true only if all succeeded.
    bool ok = true;
    ArtCanvas top(PanelWidth, TopHeight, Plate);
    PanelFace(top, 0);
    ok = WritePicture(folder, "uplink_frame_top.png", "uplink_frame_top.sts", top, "Top of the uplink queue panel.") &&
         ok;
    ArtCanvas body(PanelWidth, PanelHeight - TopHeight, Plate);
    // The same painter shifted by 36 rows, so the body continues where the top picture ends.
    // Canvas height and shift must both come from TopHeight for the cut to match.
    PanelFace(body, TopHeight);
    ok = WritePicture(folder, "uplink_frame.png", "uplink_frame.sts", body, "Body of the uplink queue panel.") && ok;
    for (const LabelledButton& button : CommandButtons)
        ok = WriteLabelledButton(folder, button) && ok;
    ok = WriteCheckToggle(folder) && ok;
    ok = WriteRowCaption(folder, "uplink_entrystill_states.sts", "uplink_rowstill", false) && ok;
    ok = WriteRowCaption(folder, "uplink_entrymov_states.sts", "uplink_rowmovie", true) && ok;
    ok = WriteQueuedLamp(folder) && ok;
    ok = WriteRenderedTick(folder) && ok;
    ok = WriteField(folder, "uplink_dimin_edit.sts", "uplink_field_small.png", 66, 18) && ok;
    ok = WriteField(folder, "uplink_SaveAs_edit.sts", "uplink_field_name.png", 250, 20) && ok;
    ok = WriteField(folder, "uplink_render_edit.sts", "uplink_field_status.png", 90, 16) && ok;
    ok = WriteSettingList(folder) && ok;
    ok = WriteScrollThumbs(folder) && ok;
    return ok;
}
