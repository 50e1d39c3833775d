// The scene-state blender: a steel header over a dark screen whose one long
// well holds the name column, the scroll bar and the slider column on the
// blender's own grey, so the columns sit flush in it; a console for the
// apply, perturb and randomise buttons and a scale under the sliders.
#include "BlenderArt.h"

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "ArtCanvas.h"
#include "ArtCaption.h"
#include "BrowseArt.h"
#include "ButtonFaces.h"
#include "PlatePieces.h"

namespace
{
using Shape = ArtCanvas::Shape;

constexpr int Width = 314;
// The blender is 260 high; the browse frame shows its first 244 rows.
constexpr int BlenderHeight = 260;
constexpr int Shown = 244;
constexpr int TopHeight = 28;
// The columns' ground ("darkgrey").
const ArtColour ColumnGround = Rgb(90, 92, 96);
const ArtColour Accent = Rgb(150, 190, 230);
const ArtColour Label = Rgb(214, 218, 224);
const ArtColour Console = Rgb(44, 47, 52);
const ArtColour BlenderGlyph = Rgb(234, 237, 242);
const ArtColour BlenderGlyphOn = Rgb(196, 226, 255);
const ArtColour BlenderGlyphDim = Rgb(128, 132, 138);

// The wells the blender's windows lie in (left, top, right, bottom).
constexpr double NameLeft = 12;
constexpr double NameRight = 147;
constexpr double ScrollLeft = 150;
constexpr double ScrollRight = 161;
constexpr double SliderLeft = 165;
constexpr double SliderRight = 305;
constexpr double ColumnTop = 64;
constexpr double ColumnBottom = 216;
// Where a slider's knob centre stands at 0 and at 1: the column's left plus
// the cap (8) and half the knob (5), and 122 pixels of bar further on.
constexpr double KnobAtZero = SliderLeft + 13;
constexpr double KnobTravel = 122;

constexpr int ButtonWidth = 26;
constexpr int ButtonHeight = 24;

// A bent arrow into a bar: set the world to the sliders.
Shape ApplyIcon(double w, double h)
{
    const double cx = w / 2;
    const double cy = h / 2;
    return Any({Stroke(cx - 7, cy - 5, cx - 7, cy + 1, 1.0), Stroke(cx - 7, cy + 1, cx + 1, cy + 1, 1.0),
                Triangle(cx + 5, cy + 1, cx + 1, 3.8), Rectangle(cx + 6, cy - 5, cx + 8, cy + 6)});
}

// A die's face with its pips cut out.
Shape DieIcon(double w, double h, std::initializer_list<std::pair<double, double>> pips)
{
    const double cx = w / 2;
    const double cy = h / 2;
    std::vector<Shape> holes;
    for (const auto& pip : pips)
        holes.push_back(Disc(cx + pip.first, cy + pip.second, 1.55));
    const Shape face = RoundedRectangle(cx - 7, cy - 7, cx + 7, cy + 7, 2.6);
    return [=](double x, double y) {
        if (!face(x, y))
            return false;
        for (const Shape& hole : holes)
            if (hole(x, y))
                return false;
        return true;
    };
}

Shape TwoIcon(double w, double h) { return DieIcon(w, h, {{-3.5, -3.5}, {3.5, 3.5}}); }

Shape SixIcon(double w, double h)
{
    return DieIcon(w, h, {{-3.5, -4}, {-3.5, 0}, {-3.5, 4}, {3.5, -4}, {3.5, 0}, {3.5, 4}});
}

using Icon = Shape (*)(double, double);

struct BlenderButton
{
    const char* script;
    const char* prefix;
    Icon icon;
    // The apply button is lit while there is something to apply.
    bool toggles;
    const char* comment;
};

const BlenderButton BlenderButtons[] = {
    {"blender_jumpbtn_states.sts", "blender_apply", ApplyIcon, true,
     "Blender: apply the sliders to the world, lit while they differ from it."},
    {"blender_twodice_states.sts", "blender_perturb", TwoIcon, false, "Blender: perturb the sliders a little."},
    {"blender_sixdice_states.sts", "blender_randomise", SixIcon, false, "Blender: randomise the sliders."},
};

bool WriteButton(const std::string& folder, const BlenderButton& set)
{
    const auto paint = [&](const FaceLook& look) {
        ArtCanvas art(ButtonWidth, ButtonHeight, Console);
        CaptionFace(art, look, 5);
        const double press = look.sunken ? 0.5 : 0.0;
        const bool dim = look.lit < 0.1;
        const bool on = look.glow > 0;
        const Shape icon = Shifted(set.icon(ButtonWidth, ButtonHeight - 1), press, press);
        art.Fill(Shifted(icon, 0.6, 0.8), Rgb(0, 0, 0, dim ? 0.15 : 0.45));
        art.Fill(icon, dim ? BlenderGlyphDim : on ? BlenderGlyphOn : BlenderGlyph);
        return art;
    };
    if (set.toggles)
        return WriteStateSet(folder, set.script, set.prefix, ButtonWidth, ButtonHeight, set.comment, paint);
    return WritePushSet(folder, set.script, set.prefix, ButtonWidth, ButtonHeight, set.comment, paint);
}

// A groove between two columns: dark, then lit.
void Groove(ArtCanvas& art, double x)
{
    art.Fill(Rectangle(x, ColumnTop, x + 1, ColumnBottom), Rgb(40, 42, 46));
    art.Fill(Rectangle(x + 1, ColumnTop, x + 2, ColumnBottom), Rgb(130, 134, 140));
}

ArtCanvas Plate()
{
    ArtCanvas art(Width, BlenderHeight, ColumnGround);
    art.Fill(Everywhere(), [](double, double y) {
        return y < TopHeight ? Mix(Rgb(206, 212, 220), Rgb(156, 163, 172), y / TopHeight)
                             : Mix(Rgb(80, 83, 89), Rgb(56, 59, 64), (y - TopHeight) / (Shown - TopHeight));
    });
    art.Fill(Rectangle(0, 0, Width, 1), Rgb(255, 255, 255, 0.4));
    art.Fill(Rectangle(0, TopHeight - 2, Width, TopHeight - 1), Rgb(0, 0, 0, 0.45));
    art.Fill(Rectangle(0, TopHeight - 1, Width, TopHeight), Rgb(255, 255, 255, 0.25));
    art.Fill(RoundedRectangle(8, 4, 132, 23, 4), Rgb(60, 63, 68));
    art.Fill(RoundedRectangle(9, 5, 131, 22, 3.5), Rgb(36, 38, 42));
    Caption(Width, BlenderHeight, "Scene Blender", 12, 17, 13.5).Draw(art, Accent);
    Screw(art, Width - 10, 14);

    // The names' heading and the buttons' console with the apply label.
    PlateText(art, "Scene States", 11, 14, 47, Label);
    Recess(art, 124, 31, 272, 62, Console);
    PlateText(art, "Apply", 10, 162, 47, Label);
    art.Fill(Rectangle(203, 36, 204, 58), Rgb(20, 21, 24));
    art.Fill(Rectangle(204, 36, 205, 58), Rgb(80, 84, 90));

    // One well for both columns and the scroll bar, floored in the
    // columns' grey.
    Recess(art, NameLeft - 3, ColumnTop - 3, SliderRight + 3, ColumnBottom + 3, ColumnGround);
    art.Fill(Rectangle(NameLeft - 1, ColumnTop, SliderRight + 1, ColumnBottom + 1), ColumnGround);
    Groove(art, NameRight + 1);
    Groove(art, ScrollRight + 1.5);

    // The sliders' scale: 0, a half and 1 under the knob's places.
    const struct
    {
        double value;
        const char* text;
    } marks[] = {{0.0, "0"}, {0.5, "0.5"}, {1.0, "1"}};
    for (const auto& mark : marks)
    {
        const double x = KnobAtZero + mark.value * KnobTravel;
        art.Fill(Rectangle(x - 0.5, ColumnBottom + 5, x + 0.5, ColumnBottom + 9), Rgb(170, 176, 186));
        PlateText(art, mark.text, 9, x - Caption::Measure(mark.text, 9, false) / 2.0, ColumnBottom + 16, Accent);
    }
    Screw(art, 8, Shown - 8);
    return art;
}

// A name box: the column's grey with a faint rule along its foot, so
// the rows read as a list.
bool WriteNameBox(const std::string& folder)
{
    constexpr int w = 135;
    constexpr int h = 16;
    ArtCanvas art(w, h, ColumnGround);
    art.Fill(Everywhere(), Vertical(Rgb(96, 98, 103), ColumnGround, 0, h));
    art.Fill(Rectangle(2, h - 1, w - 2, h), Rgb(70, 72, 77));
    art.Fill(Rectangle(0, 3, 2, h - 3), Rgb(150, 190, 230, 0.55));
    return art.WriteColour(folder, "blender_name_box.png") &&
           WriteText(folder, "bui_blender_edit.sts",
                     "size rgb 135 16\n# Blender: one scene-state name, a row of the name column.\n"
                     "copy blender_name_box.png\nassign image\nedit 5 1 126 14 white mui_pp_selected "
                     "bui_blender_label\nfinish\n");
}
} // namespace

bool WriteBlenderArt(const std::string& folder)
{
    if (!Caption::FontsPresent())
        return false;
    bool ok = WritePanelFrame(folder, Plate(), TopHeight, "blender", "Blender: the header with its name.",
                              "Blender: the screen with the columns' well, the buttons' console and the "
                              "sliders' scale.");
    for (const BlenderButton& set : BlenderButtons)
        ok = WriteButton(folder, set) && ok;
    return WriteNameBox(folder) && ok;
}
