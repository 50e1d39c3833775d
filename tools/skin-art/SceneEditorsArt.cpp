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
#include "EyeGlyph.h"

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
const ArtColour HighlightBlue = Rgb(50, 90, 200);

struct EyeRowLook
{
    const char* script;
    const char* prefix;
    const char* comment;
    ArtColour ground;
    ArtColour ink;
    ArtColour iris;
};

const EyeRowLook EyeRows[] = {
    {"mui_visible_eye.sts", "objlist_eye_off", "Object list: visibility, an eye open while the object shows. Plain row.",
     EditorGround, Rgb(214, 218, 226), Rgb(90, 170, 240)},
    {"mui_visible_eye_on.sts", "objlist_eye_on",
     "Object list: visibility, an eye open while the object shows. Selected row, on the selection blue.", HighlightBlue,
     Rgb(246, 248, 252), Rgb(150, 220, 255)},
};

bool WriteEyeCells(const std::string& folder)
{
    bool ok = true;
    for (const EyeRowLook& row : EyeRows)
    {
        std::string text = "size rgb " + std::to_string(EyeWidth) + " " + std::to_string(EyeHeight) + "\n# " +
                           row.comment + "\n";
        for (const EyeState& state : EyeStates())
        {
            const std::string png = std::string(row.prefix) + "_" + state.suffix + ".png";
            const EyeColours colours = {row.ground, row.ink, row.iris, Rgb(150, 200, 255)};
            ok = EyeCell(EyeWidth, EyeHeight, 1.0, colours, state.open, state.look).WriteColour(folder, png) && ok;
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
