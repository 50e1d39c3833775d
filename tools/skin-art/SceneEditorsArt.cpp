// The object list's visibility cells come in two sets, as the job table's
// cells do: one on the editor ground for plain rows and one on the
// selection blue for the highlighted row, each in the eight toggle states.
// The plain set's "on" look also heads the column, which stands on the
// table's ground.
#include "SceneEditorsArt.h"

#include "ArtCanvas.h"
#include "BrowseArt.h"
#include "ButtonFaces.h"
#include "EditScreenColours.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace
{
using Shape = ArtCanvas::Shape;
using editcolours::EditorGround;

// Fits the visibility column (24 pixels at the default body, 23 at the
// smallest) and the table's 15-pixel rows.
constexpr int EyeWidth = 20;
constexpr int EyeHeight = 15;
// "blue" of the colour table: the highlighted row.
const ArtColour Selection = Rgb(50, 90, 200);

enum class Look
{
    Rest,
    Hover,
    Pressed,
    Disabled
};

struct CellState
{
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

struct RowLook
{
    const char* script;
    const char* prefix;
    const char* comment;
    ArtColour ground;
    ArtColour ink;
    ArtColour iris;
};

const RowLook Rows[] = {
    {"mui_visible_eye.sts", "objlist_eye_off", "Object list: visibility, an eye open while the object shows. Plain row.",
     EditorGround, Rgb(214, 218, 226), Rgb(90, 170, 240)},
    {"mui_visible_eye_on.sts", "objlist_eye_on",
     "Object list: visibility, an eye open while the object shows. Selected row, on the selection blue.", Selection,
     Rgb(246, 248, 252), Rgb(150, 220, 255)},
};

ArtColour InLook(const ArtColour& colour, Look look, const ArtColour& ground)
{
    switch (look)
    {
    case Look::Hover:
        return Mix(colour, Rgb(255, 255, 255), 0.25);
    case Look::Pressed:
        return Mix(colour, Rgb(0, 0, 0), 0.2);
    case Look::Disabled:
        return Mix(colour, ground, 0.6);
    case Look::Rest:
        break;
    }
    return colour;
}

// Open: the eye's white with its iris and a glint. Shut: the lid's curve
// with three lashes, dimmer, so a hidden object reads at a glance.
ArtCanvas EyeCell(const RowLook& row, const CellState& state)
{
    ArtCanvas art(EyeWidth, EyeHeight, row.ground);
    const double d = state.look == Look::Pressed ? 0.5 : 0.0;
    const double cx = EyeWidth / 2.0 + d;
    const double cy = EyeHeight / 2.0 + d;
    const double shadow = state.look == Look::Disabled ? 0.12 : 0.4;
    // Under the pointer a soft glow rises around the eye.
    if (state.look == Look::Hover)
        art.Fill(Lens(cx, cy, 9.8, 7.2), [=](double x, double y) {
            const double t = std::min(1.0, std::hypot((x - cx) / 9.8, (y - cy) / 7.2));
            return Mix(Mix(row.ground, Rgb(150, 200, 255), 0.45), row.ground, t);
        });
    if (state.on)
    {
        const Shape outline = Without(Lens(cx, cy, 8.6, 5.4), Lens(cx, cy, 7.2, 4.1));
        const Shape white = Lens(cx, cy, 7.2, 4.1);
        art.Fill(Shifted(Lens(cx, cy, 8.6, 5.4), 0.5, 0.7), Rgb(0, 0, 0, shadow));
        art.Fill(white, InLook(Mix(row.ink, row.ground, 0.15), state.look, row.ground));
        const Shape iris = [=](double x, double y) { return white(x, y) && Disc(cx, cy, 3.3)(x, y); };
        art.Fill(iris, InLook(row.iris, state.look, row.ground));
        art.Fill(Disc(cx, cy, 1.5), InLook(Rgb(16, 20, 30), state.look, row.ground));
        art.Fill(Disc(cx - 1.1, cy - 1.2, 0.7), InLook(Rgb(255, 255, 255), state.look, row.ground));
        art.Fill(outline, InLook(row.ink, state.look, row.ground));
        return art;
    }
    // The lower half of the lens outline is the closed lid.
    const Shape lid = [=](double x, double y) {
        return y >= cy - 0.2 && Without(Lens(cx, cy - 1, 8.2, 4.6), Lens(cx, cy - 1, 6.9, 3.4))(x, y);
    };
    const Shape lashes = Any({Stroke(cx - 4.2, cy + 3.0, cx - 5.6, cy + 5.0, 0.5), Stroke(cx, cy + 3.6, cx, cy + 5.9, 0.5),
                              Stroke(cx + 4.2, cy + 3.0, cx + 5.6, cy + 5.0, 0.5)});
    const Shape shut = Any({lid, lashes});
    art.Fill(Shifted(shut, 0.5, 0.6), Rgb(0, 0, 0, shadow));
    art.Fill(shut, InLook(Mix(row.ink, row.ground, 0.15), state.look, row.ground));
    return art;
}

bool WriteEyeCells(const std::string& folder)
{
    bool ok = true;
    for (const RowLook& row : Rows)
    {
        std::string text = "size rgb " + std::to_string(EyeWidth) + " " + std::to_string(EyeHeight) + "\n# " +
                           row.comment + "\n";
        for (const CellState& state : CellStates)
        {
            const std::string png = std::string(row.prefix) + "_" + state.suffix + ".png";
            ok = EyeCell(row, state).WriteColour(folder, png) && ok;
            text += "copy " + png + "\nassign " + state.scriptState + "\n";
        }
        ok = WriteText(folder, row.script, text + "finish\n") && ok;
    }
    return ok;
}

// Beside the delete buttons under the tables: 22 x 16 on the editor ground
// between the bar's grooves, a green plus.
bool WritePlusButton(const std::string& folder)
{
    constexpr int Width = 22;
    constexpr int Height = 16;
    const Shape plus = Any({RoundedRectangle(6.5, 6.9, 15.5, 9.1, 0.9), RoundedRectangle(9.9, 3.5, 12.1, 12.5, 0.9)});
    return WritePushSet(folder, "mui_plus_button.sts", "stateedit_plus", Width, Height,
                        "Under the settings table: add a setting (a green plus).", [&](const FaceLook& look) {
                            ArtCanvas art(Width, Height, EditorGround);
                            CaptionFace(art, look, 4);
                            const bool dim = look.lit < 0.1;
                            const double press = look.sunken ? 0.6 : 0.0;
                            art.Fill(Shifted(plus, press + 0.8, press + 0.8), Rgb(0, 0, 0, dim ? 0.15 : 0.45));
                            const ArtColour green = look.lit > 0.25 ? Rgb(170, 246, 170) : Rgb(130, 226, 136);
                            art.Fill(Shifted(plus, press, press), dim ? Mix(green, EditorGround, 0.6) : green);
                            return art;
                        });
}
} // namespace

bool WriteSceneEditorsArt(const std::string& folder)
{
    bool ok = WriteEyeCells(folder);
    ok = WritePlusButton(folder) && ok;
    // The states editor acts on the ids; the texts are its menu's.
    ok = WriteText(folder, "mui_statesettings_menu.mnu",
                   "0 @States\n"
                   "101 %Define Base State\n"
                   "102 %Add Named State...\n"
                   "0 -\n"
                   "103 %Revert to Base State\n"
                   "FINISH|\n") &&
         ok;
    return ok;
}
