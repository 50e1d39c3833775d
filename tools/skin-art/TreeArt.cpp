// The tree's art, drawn over the tree's own background (34, 37, 42) so it
// sits flush on the rows: a bevelled expander showing plus while collapsed
// and minus while expanded, the rows' small function button, an italic f
// beside a drop arrow, the check box and the rows' sunken edit fields.
#include "TreeArt.h"

#include "ArtCanvas.h"
#include "TextWidgetArt.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace
{
using Shape = ArtCanvas::Shape;

const ArtColour TreeBack = Rgb(34, 37, 42);
const ArtColour Edge = Rgb(12, 13, 15);

enum class Look
{
    Rest,
    Hover,
    Pressed,
    Disabled
};

ArtColour Shaded(ArtColour colour, Look look)
{
    switch (look)
    {
    case Look::Hover:
        return Mix(colour, Rgb(255, 255, 255), 0.2);
    case Look::Pressed:
        return Mix(colour, Rgb(0, 0, 0), 0.25);
    case Look::Disabled:
        return Mix(colour, TreeBack, 0.65);
    case Look::Rest:
        break;
    }
    return colour;
}

// A rounded face with a vertical gradient, lit at its top-left edge and
// shaded at its bottom-right one, or the other way round when pressed.
void Bevel(ArtCanvas& art, double x0, double y0, double x1, double y1, double radius, ArtColour top,
           ArtColour bottom, bool pressed)
{
    art.Fill(RoundedRectangle(x0, y0, x1, y1, radius), Edge);
    const Shape face = RoundedRectangle(x0 + 1, y0 + 1, x1 - 1, y1 - 1, radius - 1);
    art.Fill(face, [=](double, double y) {
        const double t = (y - y0) / (y1 - y0);
        return Mix(top, bottom, pressed ? 1 - t : t);
    });
    const Shape upper = Without(face, RoundedRectangle(x0 + 2, y0 + 2, x1 - 1, y1 - 1, radius - 1));
    const Shape lower = Without(face, RoundedRectangle(x0 + 1, y0 + 1, x1 - 2, y1 - 2, radius - 1));
    art.Fill(pressed ? lower : upper, Rgb(255, 255, 255, pressed ? 0.1 : 0.3));
    art.Fill(pressed ? upper : lower, Rgb(0, 0, 0, 0.35));
}

// 13 x 13: the expander; a plus while collapsed (off), a minus while
// expanded (on), on a blue face when expanded.
void Expander(ArtCanvas& art, bool expanded, Look look)
{
    const bool pressed = look == Look::Pressed;
    const ArtColour top = expanded ? Rgb(92, 140, 204) : Rgb(104, 110, 122);
    const ArtColour bottom = expanded ? Rgb(52, 92, 150) : Rgb(64, 69, 78);
    Bevel(art, 0.5, 0.5, 12.5, 12.5, 3, Shaded(top, look), Shaded(bottom, look), pressed);
    const double drop = pressed ? 0.5 : 0.0;
    const ArtColour ink = Shaded(Rgb(244, 246, 250), look);
    const Shape bar = Stroke(3.6 + drop, 6.5 + drop, 9.4 + drop, 6.5 + drop, 0.75);
    const Shape post = Stroke(6.5 + drop, 3.6 + drop, 6.5 + drop, 9.4 + drop, 0.75);
    art.Fill([=](double x, double y) { return bar(x - 0.7, y - 0.7) || (!expanded && post(x - 0.7, y - 0.7)); },
             Rgb(0, 0, 0, 0.4));
    art.Fill(bar, ink);
    if (!expanded)
        art.Fill(post, ink);
}

// 18 x 16: the function button, an italic f and a small drop arrow.
void FunctionButton(ArtCanvas& art, Look look)
{
    const bool pressed = look == Look::Pressed;
    Bevel(art, 0.5, 0.5, 17.5, 15.5, 3.5, Shaded(Rgb(98, 104, 116), look), Shaded(Rgb(60, 64, 73), look),
          pressed);
    const double d = pressed ? 0.5 : 0.0;
    const Shape hook = Stroke(6.2 + d, 3.6 + d, 8.6 + d, 3.2 + d, 0.7);
    const Shape stem = Stroke(6.6 + d, 3.6 + d, 5.0 + d, 12.4 + d, 0.75);
    const Shape tail = Stroke(5.0 + d, 12.4 + d, 3.6 + d, 12.8 + d, 0.7);
    const Shape cross = Stroke(4.2 + d, 7.0 + d, 8.0 + d, 7.0 + d, 0.6);
    const Shape letter = [=](double x, double y) { return hook(x, y) || stem(x, y) || tail(x, y) || cross(x, y); };
    const Shape arrow = Polygon({{10.5 + d, 6.5 + d}, {15.0 + d, 6.5 + d}, {12.75 + d, 9.5 + d}});
    const ArtColour ink = Shaded(Rgb(236, 238, 244), look);
    art.Fill([=](double x, double y) { return letter(x - 0.7, y - 0.7) || arrow(x - 0.7, y - 0.7); },
             Rgb(0, 0, 0, 0.4));
    art.Fill(letter, ink);
    art.Fill(arrow, Shaded(Rgb(150, 196, 250), look));
}
// 14 x 14: the expand button of the vector rows, a face with two
// chevrons pointing apart (one value spread into its components).
void ExpandButton(ArtCanvas& art, Look look)
{
    Bevel(art, 0.5, 0.5, 13.5, 13.5, 3, Shaded(Rgb(98, 104, 116), look), Shaded(Rgb(60, 64, 73), look),
          look == Look::Pressed);
    const double d = look == Look::Pressed ? 0.5 : 0.0;
    const Shape arrows = [=](double x, double y) {
        return Stroke(5.2 + d, 4.2 + d, 3.2 + d, 7.0 + d, 0.7)(x, y) || Stroke(3.2 + d, 7.0 + d, 5.2 + d, 9.8 + d, 0.7)(x, y) ||
               Stroke(8.8 + d, 4.2 + d, 10.8 + d, 7.0 + d, 0.7)(x, y) || Stroke(10.8 + d, 7.0 + d, 8.8 + d, 9.8 + d, 0.7)(x, y);
    };
    art.Fill([=](double x, double y) { return arrows(x - 0.6, y - 0.6); }, Rgb(0, 0, 0, 0.4));
    art.Fill(arrows, Shaded(Rgb(236, 238, 244), look));
}

// 20 x 17: the object buttons of the rows whose value has an editor of its
// own: a raised face with an icon for a texture (a chequer), a function
// (an italic f), a curve, a gradient and a material (a shaded ball).
enum class Icon
{
    Texture,
    Function,
    Curve,
    Gradient,
    Material,
    Editor,
    Browse
};

void ObjectButton(ArtCanvas& art, Icon icon, Look look)
{
    const bool pressed = look == Look::Pressed;
    Bevel(art, 0.5, 0.5, 19.5, 16.5, 3.5, Shaded(Rgb(98, 104, 116), look), Shaded(Rgb(60, 64, 73), look), pressed);
    const double d = pressed ? 0.5 : 0.0;
    const Shape well = RoundedRectangle(4.5 + d, 3.5 + d, 15.5 + d, 13.5 + d, 1.5);
    switch (icon)
    {
    case Icon::Texture:
        art.Fill(well, [=](double x, double y) {
            const bool dark = (static_cast<int>((x - 4.5 - d) / 2.75) + static_cast<int>((y - 3.5 - d) / 2.5)) % 2;
            return Shaded(dark ? Rgb(70, 110, 160) : Rgb(226, 230, 238), look);
        });
        break;
    case Icon::Function:
    {
        const Shape letter = [=](double x, double y) {
            return Stroke(9.2 + d, 3.8 + d, 11.6 + d, 3.4 + d, 0.7)(x, y) ||
                   Stroke(9.6 + d, 3.8 + d, 8.0 + d, 12.6 + d, 0.75)(x, y) ||
                   Stroke(8.0 + d, 12.6 + d, 6.6 + d, 13.0 + d, 0.7)(x, y) ||
                   Stroke(7.2 + d, 7.2 + d, 11.0 + d, 7.2 + d, 0.6)(x, y);
        };
        art.Fill([=](double x, double y) { return letter(x - 0.6, y - 0.6); }, Rgb(0, 0, 0, 0.4));
        art.Fill(letter, Shaded(Rgb(236, 238, 244), look));
        break;
    }
    case Icon::Curve:
    {
        const Shape curve = [=](double x, double y) {
            for (int i = 0; i < 12; ++i)
            {
                const double t0 = i / 12.0;
                const double t1 = (i + 1) / 12.0;
                auto py = [](double t) { return 12.5 - 9.0 * (3 * t * t - 2 * t * t * t); };
                if (Stroke(4.5 + 11 * t0 + d, py(t0) + d, 4.5 + 11 * t1 + d, py(t1) + d, 0.7)(x, y))
                    return true;
            }
            return false;
        };
        art.Fill(well, Rgb(20, 22, 26, 0.6));
        art.Fill(curve, Shaded(Rgb(150, 196, 250), look));
        break;
    }
    case Icon::Gradient:
        art.Fill(well, [=](double x, double) {
            return Shaded(Mix(Rgb(30, 40, 120), Rgb(250, 210, 90), (x - 4.5 - d) / 11.0), look);
        });
        break;
    case Icon::Material:
        art.Fill(Disc(10 + d, 8.5 + d, 5.2), [=](double x, double y) {
            const double light = std::max(0.0, 1.0 - std::hypot(x - 8.3 - d, y - 6.6 - d) / 7.0);
            return Shaded(Mix(Rgb(60, 40, 30), Rgb(240, 200, 160), light), look);
        });
        break;
    case Icon::Editor:
    {
        // An arrow pointing left, towards the row's label: open what is plugged in.
        const Shape arrow = [=](double x, double y) {
            return Polygon({{4.0 + d, 8.5 + d}, {9.5 + d, 3.5 + d}, {9.5 + d, 13.5 + d}})(x, y) ||
                   RoundedRectangle(9.0 + d, 6.6 + d, 15.5 + d, 10.4 + d, 1.0)(x, y);
        };
        art.Fill([=](double x, double y) { return arrow(x - 0.6, y - 0.7); }, Rgb(0, 0, 0, 0.4));
        art.Fill(arrow, [=](double, double y) {
            return Shaded(Mix(Rgb(190, 230, 255), Rgb(90, 160, 230), (y - 3.5 - d) / 10.0), look);
        });
        break;
    }
    case Icon::Browse:
    {
        // A folder with the dots of a file chooser on it.
        const Shape folder = [=](double x, double y) {
            return RoundedRectangle(4.0 + d, 5.5 + d, 16.0 + d, 13.5 + d, 1.2)(x, y) ||
                   RoundedRectangle(4.0 + d, 3.8 + d, 9.0 + d, 6.5 + d, 0.8)(x, y);
        };
        art.Fill([=](double x, double y) { return folder(x - 0.6, y - 0.7); }, Rgb(0, 0, 0, 0.4));
        art.Fill(folder, [=](double, double y) {
            return Shaded(Mix(Rgb(252, 222, 140), Rgb(214, 164, 70), (y - 3.8 - d) / 9.7), look);
        });
        for (const double x : {7.0, 10.0, 13.0})
            art.Fill(Disc(x + d, 10.0 + d, 0.9), Shaded(Rgb(90, 64, 30), look));
        break;
    }
    }
}

// 15 x 15: the check box of the check-box rows, a sunken well that shows a
// tick when on.
void CheckBox(ArtCanvas& art, bool on, Look look)
{
    const ArtColour top = on ? Rgb(84, 134, 200) : Rgb(28, 30, 35);
    const ArtColour bottom = on ? Rgb(50, 92, 150) : Rgb(52, 56, 64);
    Bevel(art, 0.5, 0.5, 14.5, 14.5, 3, Shaded(top, look), Shaded(bottom, look), !on || look == Look::Pressed);
    if (look == Look::Hover)
        art.Fill(Without(RoundedRectangle(0.5, 0.5, 14.5, 14.5, 3), RoundedRectangle(1.5, 1.5, 13.5, 13.5, 2)),
                 Rgb(150, 200, 255, 0.85));
    if (!on)
        return;
    const Shape tick = [](double x, double y) {
        return Stroke(3.8, 7.6, 6.3, 10.4, 1.0)(x, y) || Stroke(6.3, 10.4, 11.2, 4.2, 1.0)(x, y);
    };
    art.Fill([=](double x, double y) { return tick(x - 0.6, y - 0.6); }, Rgb(0, 0, 0, 0.35));
    art.Fill(tick, Shaded(Rgb(246, 248, 252), look));
}
} // namespace

bool WriteTreeArt(const std::string& folder)
{
    const struct
    {
        const char* suffix;
        bool expanded;
        Look look;
    } toggles[] = {{"off", false, Look::Rest},          {"over", false, Look::Hover},
                   {"down", false, Look::Pressed},      {"on", true, Look::Rest},
                   {"on_over", true, Look::Hover},      {"on_down", true, Look::Pressed},
                   {"disabled", false, Look::Disabled}, {"disabled_on", true, Look::Disabled}};
    bool ok = true;
    for (const auto& state : toggles)
    {
        ArtCanvas art(13, 13, TreeBack);
        Expander(art, state.expanded, state.look);
        ok = art.WriteColour(folder, std::string("tree_expander_") + state.suffix + ".png") && ok;
    }
    const struct
    {
        const char* suffix;
        Look look;
    } buttons[] = {{"off", Look::Rest}, {"over", Look::Hover}, {"down", Look::Pressed}, {"disabled", Look::Disabled}};
    for (const auto& state : buttons)
    {
        ArtCanvas art(18, 16, TreeBack);
        FunctionButton(art, state.look);
        ok = art.WriteColour(folder, std::string("tree_funcbutton_") + state.suffix + ".png") && ok;
    }
    const struct
    {
        const char* stem;
        Icon icon;
    } objects[] = {{"tree_texture_", Icon::Texture},
                   {"tree_function_", Icon::Function},
                   {"tree_curve_", Icon::Curve},
                   {"tree_gradient_", Icon::Gradient},
                   {"tree_material_", Icon::Material},
                   {"tree_subplug_", Icon::Editor},
                   {"tree_filebrowse_", Icon::Browse}};
    for (const auto& object : objects)
        for (const auto& state : buttons)
        {
            ArtCanvas art(20, 17, TreeBack);
            ObjectButton(art, object.icon, state.look);
            ok = art.WriteColour(folder, std::string(object.stem) + state.suffix + ".png") && ok;
        }
    for (const auto& state : buttons)
    {
        ArtCanvas art(14, 14, TreeBack);
        ExpandButton(art, state.look);
        ok = art.WriteColour(folder, std::string("tree_expandtext_") + state.suffix + ".png") && ok;
    }
    for (const auto& state : toggles)
    {
        ArtCanvas art(15, 15, TreeBack);
        CheckBox(art, state.expanded, state.look);
        ok = art.WriteColour(folder, std::string("tree_check_") + state.suffix + ".png") && ok;
    }
    // The rows' edit fields: one value, a component of several, a long
    // text, and the small box above a slider or wheel.
    const struct
    {
        const char* name;
        int w;
        int h;
    } fields[] = {{"tree_edit_field.png", 110, 22},
                  {"tree_nedit_field.png", 80, 22},
                  {"tree_edit_long.png", 260, 22},
                  {"tree_control_text.png", 84, 16}};
    for (const auto& field : fields)
    {
        ArtCanvas art(field.w, field.h, TreeBack);
        EditField(art, field.w, field.h);
        ok = art.WriteColour(folder, field.name) && ok;
    }
    return ok;
}
