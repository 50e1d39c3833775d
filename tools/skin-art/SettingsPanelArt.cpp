// The browse settings panel: a green-tinged steel header over a dark screen
// with the wells of the state list and its scroll bar floored in the
// panel's grey, the add and remove console and the labels of the number,
// title and description fields; the list's state buttons are light tiles
// with a lamp that is lit while the state is shown.
#include "SettingsPanelArt.h"

#include <string>

#include "ArtCanvas.h"
#include "ArtCaption.h"
#include "BrowseArt.h"
#include "ButtonFaces.h"
#include "PlatePieces.h"
#include "TextWidgetArt.h"

namespace
{
using Shape = ArtCanvas::Shape;

constexpr int SettingsWidth = 689;
constexpr int SettingsHeight = 244;
constexpr int TopHeight = 26;
// The list's and the scroll bar's ground ("darkgrey").
const ArtColour Ground = Rgb(90, 92, 96);
const ArtColour Accent = Rgb(150, 225, 160);
const ArtColour SettingsLabel = Rgb(214, 218, 224);
const ArtColour Console = Rgb(44, 47, 52);
const ArtColour Screen = Rgb(34, 36, 40);
const ArtColour SettingsGlyph = Rgb(234, 237, 242);
const ArtColour GlyphDim = Rgb(128, 132, 138);

// The windows the panel lays on the frame (left, top, width, height).
constexpr int ListX = 40;
constexpr int ListY = 45;
constexpr int ScrollX = 15;
constexpr int ScrollY = 40;
constexpr int Tile = 30;
// Six and a half rows of the list.
constexpr int ListHeight = Tile * 13 / 2;
constexpr int TabWidth = 12;

struct FieldSkin
{
    const char* script;
    const char* png;
    int x;
    int y;
    int width;
    int height;
    const char* font;
    const char* comment;
};

const FieldSkin Number = {"stngs_Num_edit.sts", "stngs_field_number.png", 150, 54, 40, 24, "stngs_num_label",
                          "Settings panel: the shown state's number."};
const FieldSkin Title = {"stngs_title_edit.sts", "stngs_field_title.png", 220, 60, 300, 20, "stngs_title",
                         "Settings panel: the shown state's title."};
const FieldSkin Description = {"stngs_descript_edit.sts", "stngs_field_description.png", 185, 90, 300, 112,
                               "stngs_descrp",
                               "Settings panel: the shown state's description, its scroll bar in the right strip."};

Shape PlusIcon(double w, double h)
{
    return Any({Rectangle(w / 2 - 5, h / 2 - 1, w / 2 + 5, h / 2 + 1), Rectangle(w / 2 - 1, h / 2 - 5, w / 2 + 1, h / 2 + 5)});
}

Shape MinusIcon(double w, double h) { return Rectangle(w / 2 - 5, h / 2 - 1, w / 2 + 5, h / 2 + 1); }

bool WriteConsoleButton(const std::string& folder, const char* script, const char* prefix,
                        Shape (*icon)(double, double), const char* comment)
{
    constexpr int w = 22;
    constexpr int h = 20;
    return WritePushSet(folder, script, prefix, w, h, comment, [&](const FaceLook& look) {
        ArtCanvas art(w, h, Console);
        CaptionFace(art, look, 4.5);
        const double press = look.sunken ? 0.5 : 0.0;
        const bool dim = look.lit < 0.1;
        const Shape glyph = Shifted(icon(w, h - 1), press, press);
        art.Fill(Shifted(glyph, 0.6, 0.8), Rgb(0, 0, 0, dim ? 0.15 : 0.45));
        art.Fill(glyph, dim ? GlyphDim : SettingsGlyph);
        return art;
    });
}

// A state button: a light tile the number is written on in the panel's
// grey at (10, 6), a lamp along its foot, green while the state is shown.
ArtCanvas StateTile(const FaceLook& look)
{
    ArtCanvas art(Tile, Tile, Ground);
    const bool on = look.glow > 0;
    const bool dim = look.lit < 0.1;
    const bool over = look.lit >= 0.3 || (on && look.glow >= 1.0);
    ArtColour top = dim ? Rgb(150, 153, 158) : over ? Rgb(236, 240, 244) : Rgb(214, 218, 224);
    ArtColour bottom = dim ? Rgb(128, 131, 136) : over ? Rgb(192, 198, 206) : Rgb(170, 175, 183);
    if (on)
    {
        top = Mix(top, Rgb(200, 240, 206), dim ? 0.3 : 0.6);
        bottom = Mix(bottom, Rgb(140, 200, 150), dim ? 0.3 : 0.6);
    }
    art.Fill(RoundedRectangle(1, 1, Tile - 1, Tile - 1, 4), Rgb(22, 24, 27));
    const Shape body = RoundedRectangle(2, 2, Tile - 2, Tile - 2, 3);
    art.Fill(body, [=](double, double y) {
        const double t = (y - 2) / (Tile - 4);
        return Mix(top, bottom, look.sunken ? 1 - t : t);
    });
    const Shape upper = Without(body, RoundedRectangle(3, 3, Tile - 2, Tile - 2, 3));
    const Shape lower = Without(body, RoundedRectangle(2, 2, Tile - 3, Tile - 3, 3));
    art.Fill(look.sunken ? lower : upper, Rgb(255, 255, 255, dim ? 0.2 : 0.7));
    art.Fill(look.sunken ? upper : lower, Rgb(0, 0, 0, 0.3));
    // The lamp, set into the tile below the number.
    art.Fill(RoundedRectangle(7, 22, 23, 26, 2), Rgb(40, 44, 42, dim ? 0.4 : 0.8));
    const ArtColour lamp = on ? (dim ? Rgb(90, 140, 98) : Rgb(120, 235, 140)) : Rgb(54, 74, 58);
    art.Fill(RoundedRectangle(8, 23, 22, 25, 1.2), lamp);
    if (on && !dim)
        art.Fill(Rectangle(9, 23, 21, 23.8), Rgb(230, 255, 232, 0.7));
    return art;
}

// The scroll bar's tab: a rounded green grip with ridges, and at either
// end an arrow pointing the way it can still go.
ArtCanvas ScrollTab(int arrow)
{
    ArtCanvas art(TabWidth, 24, Ground);
    art.Fill(RoundedRectangle(0, 0, TabWidth, 24, 4), Rgb(20, 21, 24));
    art.Fill(RoundedRectangle(1, 1, TabWidth - 1, 23, 3.5),
             [](double x, double) { return Mix(Rgb(176, 236, 184), Rgb(70, 140, 82), x / TabWidth); });
    art.Fill(Without(RoundedRectangle(1, 1, TabWidth - 1, 23, 3.5), RoundedRectangle(2, 2, TabWidth - 1, 23, 3.5)),
             Rgb(255, 255, 255, 0.45));
    if (arrow == 0)
        for (const double y : {8.0, 11.0, 14.0})
        {
            art.Fill(Rectangle(3, y, 9, y + 1), Rgb(30, 80, 40, 0.8));
            art.Fill(Rectangle(3, y + 1, 9, y + 2), Rgb(226, 255, 230, 0.6));
        }
    if (arrow < 0)
        art.Fill(Polygon({{2.5, 15}, {6, 8}, {9.5, 15}}), Rgb(20, 60, 28));
    if (arrow > 0)
        art.Fill(Polygon({{2.5, 9}, {6, 16}, {9.5, 9}}), Rgb(20, 60, 28));
    return art;
}

// A label ending at right.
void RightText(ArtCanvas& art, const char* text, double right, double cy)
{
    PlateText(art, text, 10, right - Caption::Measure(text, 10, false), cy, SettingsLabel);
}

// The bay a field is set into, a little larger than the field.
void Bay(ArtCanvas& art, const FieldSkin& field)
{
    const double x0 = field.x - 2;
    const double y0 = field.y - 2;
    const double x1 = field.x + field.width + 2;
    const double y1 = field.y + field.height + 2;
    art.Fill(RoundedRectangle(x0, y0, x1, y1, 5), Vertical(Rgb(14, 15, 17), Rgb(110, 114, 122), y0, y1));
}

// The whole panel; the header and the screen are cut from it.
ArtCanvas Plate()
{
    ArtCanvas art(SettingsWidth, SettingsHeight, Ground);
    art.Fill(Everywhere(), [](double, double y) {
        return y < TopHeight ? Mix(Rgb(170, 184, 172), Rgb(122, 134, 124), y / TopHeight)
                             : Mix(Rgb(78, 81, 86), Rgb(56, 58, 63), (y - TopHeight) / (SettingsHeight - TopHeight));
    });
    art.Fill(Rectangle(0, 0, SettingsWidth, 1), Rgb(255, 255, 255, 0.4));
    art.Fill(Rectangle(0, TopHeight - 2, SettingsWidth, TopHeight - 1), Rgb(0, 0, 0, 0.45));
    art.Fill(Rectangle(0, TopHeight - 1, SettingsWidth, TopHeight), Rgb(255, 255, 255, 0.22));
    // The name's place, clear of the close button at (245, 3).
    art.Fill(RoundedRectangle(40, 4, 200, 22, 4), Rgb(56, 62, 58));
    art.Fill(RoundedRectangle(41, 5, 199, 21, 3.5), Rgb(34, 38, 35));
    Caption(SettingsWidth, SettingsHeight, "Scene States", 12, 50, 13).Draw(art, Accent);

    // The scroll bar's channel and the list's well, floored in the grey
    // both windows paint, so they sit flush.
    Recess(art, ScrollX - 2, ScrollY - 2, ScrollX + TabWidth + 2, ScrollY + ListHeight + 2, Ground);
    art.Fill(Rectangle(ScrollX, ScrollY, ScrollX + TabWidth, ScrollY + ListHeight), Ground);
    Recess(art, ListX - 2, ListY - 2, ListX + Tile + 2, ListY + ListHeight + 1.5, Ground);
    art.Fill(Rectangle(ListX, ListY, ListX + Tile, ListY + ListHeight), Ground);

    // The shown state's fields with their labels.
    for (const FieldSkin* field : {&Number, &Title, &Description})
        Bay(art, *field);
    RightText(art, "No.", Number.x - 5, Number.y + Number.height / 2.0);
    RightText(art, "Title", Title.x - 5, Title.y + Title.height / 2.0);
    RightText(art, "Notes", Description.x - 5, Description.y + 8);

    // Add and remove.
    Recess(art, 120, 125, 152, 180, Console);

    for (const double y : {7.0, SettingsHeight - 7.0})
        Screw(art, SettingsWidth - 7, y);
    Screw(art, 7, 7);
    return art;
}

bool WriteFrame(const std::string& folder)
{
    const ArtCanvas plate = Plate();
    ArtCanvas top(SettingsWidth, TopHeight, Ground);
    top.Place(plate, 0, 0);
    ArtCanvas screen(SettingsWidth, SettingsHeight - TopHeight, Ground);
    screen.Place(plate, 0, -TopHeight);
    const bool ok = WritePicture(folder, "stngs_panel_top.png", "stngs_frame_top.sts", top,
                                 "Settings panel: the header with its name.");
    return WritePicture(folder, "stngs_panel_frame.png", "stngs_frame.sts", screen,
                        "Settings panel: the screen with the list's wells, the add and remove console and the "
                        "fields' labels.") &&
           ok;
}

bool WriteField(const std::string& folder, const FieldSkin& field, bool scrollStrip)
{
    ArtCanvas art(field.width, field.height, Screen);
    EditField(art, field.width, field.height);
    int textWidth = field.width - 8;
    int inset = field.height >= 18 ? 2 : 1;
    if (scrollStrip)
    {
        art.Fill(Rectangle(field.width - 17, 4, field.width - 16, field.height - 4), Rgb(20, 21, 24));
        art.Fill(Rectangle(field.width - 16, 4, field.width - 15, field.height - 4), Rgb(70, 74, 80));
        textWidth = field.width - 10;
        inset = 4;
    }
    const std::string text = "size rgb " + std::to_string(field.width) + " " + std::to_string(field.height) + "\n# " +
                             field.comment + "\ncopy " + field.png + "\nassign image\nedit " +
                             std::to_string(scrollStrip ? 5 : 4) + " " + std::to_string(inset) + " " +
                             std::to_string(textWidth) + " " + std::to_string(field.height - 2 * inset) +
                             " status_text mui_pp_selected " + field.font + "\nfinish\n";
    return art.WriteColour(folder, field.png) && WriteText(folder, field.script, text);
}
} // namespace

bool WriteSettingsPanelArt(const std::string& folder)
{
    if (!Caption::FontsPresent())
        return false;
    bool ok = WriteFrame(folder);
    ok = WriteStateSet(folder, "stngs_scrolindicator_states.sts", "stngs_state",
                       Tile, Tile, "Settings panel: a saved state's button, its lamp lit while it is shown.",
                       StateTile) &&
         ok;
    ok = WriteConsoleButton(folder, "stngs_plusbutton_states.sts", "stngs_add", PlusIcon,
                            "Settings panel: save the world's blend as a new state.") &&
         ok;
    ok = WriteConsoleButton(folder, "stngs_minusbutton_states.sts", "stngs_remove", MinusIcon,
                            "Settings panel: remove the shown state.") &&
         ok;
    ok = WriteField(folder, Number, false) && ok;
    ok = WriteField(folder, Title, false) && ok;
    ok = WriteField(folder, Description, true) && ok;
    const struct
    {
        const char* png;
        const char* script;
        int arrow;
        const char* comment;
    } tabs[] = {
        {"stngs_scroll_tab.png", "stngs_scroll_off.sts", 0, "Settings panel: the scroll bar's tab between the ends."},
        {"stngs_scroll_tab_end.png", "stngs_scroll_up.sts", -1,
         "Settings panel: the scroll bar's tab at the end, pointing back up."},
        {"stngs_scroll_tab_start.png", "stngs_scroll_down.sts", 1,
         "Settings panel: the scroll bar's tab at the start, pointing down."},
    };
    for (const auto& tab : tabs)
        ok = WritePicture(folder, tab.png, tab.script, ScrollTab(tab.arrow), tab.comment) && ok;
    return ok;
}
