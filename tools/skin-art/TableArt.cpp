// The table's art, drawn over the table's own background (30, 32, 36) so
// the cells sit flush in their rows: a bevelled check box with a tick, an
// eye that opens for visible objects, icon buttons for the row commands
// and the grooved separator between them (also on the editors' ground for
// the node boxes' tables).
#include "TableArt.h"

#include "ArtCanvas.h"
#include "EditScreenColours.h"

#include <cmath>
#include <string>

namespace
{
using Shape = ArtCanvas::Shape;

using editcolours::EditorGround;

const ArtColour TableBack = Rgb(30, 32, 36);
const ArtColour Rim = Rgb(14, 15, 17);

// Rest, hover, pressed and disabled looks of every control here.
enum ControlLook
{
    Rest,
    Hover,
    Pressed,
    Disabled
};

struct StateFile
{
    const char* suffix;
    bool on;
    ControlLook look;
};

const StateFile ToggleStates[] = {
    {"off", false, Rest},     {"over", false, Hover},        {"down", false, Pressed},
    {"on", true, Rest},       {"on_over", true, Hover},      {"on_down", true, Pressed},
    {"disabled", false, Disabled}, {"disabled_on", true, Disabled},
};

Shape Both(Shape a, Shape b)
{
    return [=](double x, double y) { return a(x, y) || b(x, y); };
}

Shape Within(Shape a, Shape b)
{
    return [=](double x, double y) { return a(x, y) && b(x, y); };
}

// A raised (or, pressed, sunken) rounded face with a light top-left bevel.
void Face(ArtCanvas& art, double x0, double y0, double x1, double y1, double radius, ArtColour top,
          ArtColour bottom, bool sunken)
{
    art.Fill(RoundedRectangle(x0, y0, x1, y1, radius), Rim);
    const Shape body = RoundedRectangle(x0 + 1, y0 + 1, x1 - 1, y1 - 1, radius - 1);
    art.Fill(body, [=](double, double y) {
        const double t = (y - y0) / (y1 - y0);
        return Mix(top, bottom, sunken ? 1 - t : t);
    });
    const Shape lit = Without(body, RoundedRectangle(x0 + 2, y0 + 2, x1 - 1, y1 - 1, radius - 1));
    const Shape shade = Without(body, RoundedRectangle(x0 + 1, y0 + 1, x1 - 2, y1 - 2, radius - 1));
    art.Fill(sunken ? shade : lit, Rgb(255, 255, 255, sunken ? 0.08 : 0.25));
    art.Fill(sunken ? lit : shade, Rgb(0, 0, 0, 0.35));
}

ArtColour Scaled(ArtColour colour, ControlLook look)
{
    if (look == Hover)
        return Mix(colour, Rgb(255, 255, 255), 0.18);
    if (look == Pressed)
        return Mix(colour, Rgb(0, 0, 0), 0.2);
    if (look == Disabled)
        return Mix(colour, TableBack, 0.6);
    return colour;
}

// 15 x 15: a sunken well; on, a blue fill and a white tick.
void CheckBox(ArtCanvas& art, bool on, ControlLook look)
{
    const ArtColour top = on ? Rgb(78, 128, 196) : Rgb(46, 49, 55);
    const ArtColour bottom = on ? Rgb(48, 88, 146) : Rgb(66, 70, 78);
    Face(art, 1, 1, 14, 14, 3, Scaled(top, look), Scaled(bottom, look), !on || look == Pressed);
    if (look == Hover)
        art.Fill(Without(RoundedRectangle(1, 1, 14, 14, 3), RoundedRectangle(2, 2, 13, 13, 2)),
                 Rgb(150, 200, 255, 0.8));
    if (on)
    {
        const Shape tick = Both(Stroke(4.3, 7.8, 6.6, 10.3, 0.95), Stroke(6.6, 10.3, 11, 4.6, 0.95));
        art.Fill(tick, Scaled(Rgb(246, 248, 252), look));
    }
}

// 18 x 15: an open eye with its iris for a visible object; a closed lid
// with lashes for a hidden one.
void Eye(ArtCanvas& art, bool open, ControlLook look, ArtColour back)
{
    const double cx = 9.0;
    const double cy = 7.5;
    const ArtColour ink = Scaled(open ? Rgb(226, 230, 238) : Rgb(128, 134, 144), look);
    if (look == Hover || look == Pressed)
        art.Fill(RoundedRectangle(0.5, 0.5, 17.5, 14.5, 4), Scaled(Mix(back, Rgb(255, 255, 255), 0.08), look));
    if (open)
    {
        art.Fill(Lens(cx, cy, 7.5, 4.6), ink);
        art.Fill(Lens(cx, cy, 6.2, 3.4), Mix(back, Rgb(0, 0, 0), 0.3));
        art.Fill(Disc(cx, cy, 2.6), Scaled(Rgb(96, 160, 236), look));
        art.Fill(Disc(cx, cy, 1.1), Rgb(8, 10, 14));
        art.Fill(Disc(cx - 0.9, cy - 0.9, 0.6), Rgb(255, 255, 255, 0.9));
        return;
    }
    // The lower half of the lens outline, and three lashes below it.
    const Shape lid = Without(Lens(cx, cy - 2, 7.5, 3.6), Lens(cx, cy - 2.9, 6.4, 2.6));
    art.Fill(Within(lid, Rectangle(0, cy - 2, 18, 15)), ink);
    for (const double dx : {-4.0, 0.0, 4.0})
        art.Fill(Stroke(cx + dx, cy + 1.4, cx + dx * 1.35, cy + 4.2, 0.6), ink);
}

// Icons of the buttons under the table, 22 x 16, centred.
Shape CrossIcon()
{
    return Both(Stroke(7.5, 4.5, 14.5, 11.5, 1.1), Stroke(14.5, 4.5, 7.5, 11.5, 1.1));
}

Shape PagesIcon()
{
    const Shape back = Without(RoundedRectangle(5.5, 2.5, 12.5, 10.5, 1.2), RoundedRectangle(6.8, 3.8, 11.2, 9.2, 0.4));
    const Shape front = RoundedRectangle(9.5, 5.5, 16.5, 13.5, 1.2);
    const Shape frontOutline = Without(front, RoundedRectangle(10.8, 6.8, 15.2, 12.2, 0.4));
    return [=](double x, double y) { return (back(x, y) && !front(x, y)) || frontOutline(x, y); };
}

void IconButton(ArtCanvas& art, const Shape& icon, ArtColour iconColour, ControlLook look)
{
    const bool sunken = look == Pressed;
    Face(art, 0, 0, 22, 16, 4, Scaled(Rgb(96, 101, 110), look), Scaled(Rgb(66, 70, 77), look), sunken);
    const double drop = sunken ? 0.6 : 0.0;
    art.Fill([=](double x, double y) { return icon(x - drop + 0.8, y - drop + 0.8); }, Rgb(0, 0, 0, 0.45));
    art.Fill([=](double x, double y) { return icon(x - drop, y - drop); }, Scaled(iconColour, look));
}

bool WriteStates(const std::string& folder, const std::string& stem, int w, int h,
                 void (*draw)(ArtCanvas&, bool, ControlLook))
{
    bool ok = true;
    for (const StateFile& state : ToggleStates)
    {
        ArtCanvas art(w, h, TableBack);
        draw(art, state.on, state.look);
        ok = art.WriteColour(folder, stem + state.suffix + ".png") && ok;
    }
    return ok;
}
} // namespace

bool WriteTableArt(const std::string& folder)
{
    bool ok = WriteStates(folder, "table_check_", 15, 15, &CheckBox);
    ok = WriteStates(folder, "table_eye_", 18, 15, [](ArtCanvas& art, bool on, ControlLook look) {
        Eye(art, on, look, TableBack);
    }) && ok;
    {
        ArtCanvas art(18, 15, TableBack);
        Eye(art, true, Rest, TableBack);
        ok = art.WriteColour(folder, "table_heading_eye.png") && ok;
    }
    const struct
    {
        const char* stem;
        Shape icon;
        ArtColour colour;
    } buttons[] = {{"table_delete_", CrossIcon(), Rgb(240, 120, 110)},
                   {"table_duplicate_", PagesIcon(), Rgb(226, 230, 238)}};
    const struct
    {
        const char* suffix;
        ControlLook look;
    } looks[] = {{"off", Rest}, {"over", Hover}, {"down", Pressed}, {"disabled", Disabled}};
    for (const auto& button : buttons)
        for (const auto& look : looks)
        {
            ArtCanvas art(22, 16, TableBack);
            IconButton(art, button.icon, button.colour, look.look);
            ok = art.WriteColour(folder, std::string(button.stem) + look.suffix + ".png") && ok;
        }
    ok = ButtonGroove(16, TableBack).WriteColour(folder, "table_button_sep.png") && ok;
    // The node boxes' tables are drawn on the editors' ground.
    return ButtonGroove(16, EditorGround).WriteColour(folder, "monster_button_bar.png") && ok;
}
