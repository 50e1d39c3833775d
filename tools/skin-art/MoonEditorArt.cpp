// The moon editor's distance strip: the strip starts at a small planet on
// its left, moons stand on the strip's line (row 29) and hang a stem to
// their foot, where the strip's marker arc reaches the selected one.
#include "MoonEditorArt.h"

#include "ArtCanvas.h"
#include "BrowseArt.h"
#include "EditButtonArt.h"
#include "EditScreenColours.h"

#include <algorithm>
#include <cmath>
#include <string>

using namespace editcolours;

namespace
{
using Shape = ArtCanvas::Shape;

// The strip's colours: "mui_editor_bg", "mui_editor_fg" and "red".
const ArtColour Ground = EditorGround;
const ArtColour Fore = Rgb(220, 222, 226);
const ArtColour Selected = Rgb(200, 40, 40);
constexpr int StripHeight = 86;
constexpr double LineY = 29.5;

// The strip's left end, 30 x 86: a small planet on the strip's line, lit
// from the right, with its thin air; the line leaves its limb.
ArtCanvas PlanetEnd()
{
    constexpr int W = 30;
    const double cx = 14.0;
    const double cy = LineY;
    const double r = 11.0;
    ArtCanvas art(W, StripHeight, Ground);
    art.Fill(Rectangle(cx, 29, W, 30), Fore);
    art.Fill(Disc(cx, cy, r + 3.0), Rgb(90, 140, 210, 0.15));
    art.Fill(Disc(cx, cy, r + 1.6), Rgb(120, 170, 230, 0.3));
    art.Fill(Disc(cx, cy, r + 0.6), Rgb(12, 14, 20));
    art.Fill(Disc(cx, cy, r), [=](double x, double y) {
        const double lit = std::clamp(0.55 + (x - cx) / r * 0.45 - (y - cy) / r * 0.2, 0.0, 1.0);
        return Mix(Rgb(10, 22, 44), Rgb(58, 112, 172), lit);
    });
    // Two continents and a polar cap.
    const ArtColour land = Rgb(104, 132, 78, 0.85);
    art.Fill(Polygon({{cx - 6, cy - 6}, {cx - 1, cy - 8}, {cx + 2, cy - 4}, {cx - 1, cy + 1}, {cx - 5, cy - 1}}), land);
    art.Fill(Polygon({{cx + 3, cy + 2}, {cx + 8, cy + 1}, {cx + 7, cy + 6}, {cx + 3, cy + 8}}), land);
    art.Fill(Without(Disc(cx, cy, r), Rectangle(0, cy - r + 2.2, W, StripHeight)), Rgb(236, 242, 248, 0.8));
    // The lit limb.
    art.Fill(Without(Ring(cx, cy, r - 1.2, r), Rectangle(0, 0, cx, StripHeight)), Rgb(200, 226, 252, 0.5));
    return art;
}

struct MoonLook
{
    const char* state;
    const char* scriptStates;
    ArtColour lightSide;
    ArtColour darkSide;
    ArtColour ring;
    double ringAlpha;
    double stemAlpha;
};

constexpr int MoonWidth = 22;
constexpr int MoonHeight = 62;
constexpr double MoonRadius = 7.0;

// A moon button, 22 x 62: the moon on the strip's line, a stem down to its
// foot; a white rim under the pointer, a red one while chosen.
ArtCanvas MoonButton(const MoonLook& look)
{
    const double cx = MoonWidth / 2.0;
    const double cy = LineY;
    ArtCanvas art(MoonWidth, MoonHeight, Ground);
    art.Fill(Rectangle(0, 29, MoonWidth, 30), Fore);
    art.Fill(Rectangle(cx - 0.5, cy + MoonRadius, cx + 0.5, MoonHeight - 2), Rgb(220, 222, 226, look.stemAlpha));
    art.Fill(Disc(cx, MoonHeight - 2.5, 1.8), Rgb(220, 222, 226, look.stemAlpha));
    art.Fill(Ring(cx, cy, MoonRadius + 0.6, MoonRadius + 2.4), Mix(Ground, look.ring, look.ringAlpha));
    art.Fill(Disc(cx, cy, MoonRadius + 0.6), Rgb(16, 17, 20));
    art.Fill(Disc(cx, cy, MoonRadius), [&](double x, double y) {
        const double t = std::clamp((std::hypot(x - (cx - 2.5), y - (cy - 2.5)) - 1.0) / (2 * MoonRadius), 0.0, 1.0);
        return Mix(look.lightSide, look.darkSide, t);
    });
    // Craters: a dark floor with a lit lower rim.
    const double craters[][3] = {{cx + 2.2, cy - 2.0, 1.6}, {cx - 2.4, cy + 2.6, 1.3}, {cx + 1.4, cy + 3.4, 0.9}};
    for (const auto& c : craters)
    {
        art.Fill(Disc(c[0], c[1] + 0.4, c[2]), Rgb(255, 255, 255, 0.16));
        art.Fill(Disc(c[0], c[1], c[2]), Rgb(0, 0, 0, 0.22));
    }
    return art;
}

bool WriteMoonButtons(const std::string& folder)
{
    const MoonLook looks[] = {
        {"off", "off", Rgb(196, 198, 202), Rgb(82, 85, 92), Fore, 0.0, 0.3},
        {"over", "off_mouse_over", Rgb(236, 238, 242), Rgb(110, 114, 122), Rgb(255, 255, 255), 0.9, 0.6},
        {"on", "on on_mouse_over", Rgb(244, 240, 232), Rgb(120, 116, 112), Selected, 1.0, 1.0},
    };
    std::string text = "size rgb " + std::to_string(MoonWidth) + " " + std::to_string(MoonHeight) +
                       "\n# Moon editor's strip: a moon button, the moon on the strip's line (row 29) with a stem "
                       "to its foot; a white rim under the pointer, a red one while chosen.\n";
    bool ok = true;
    for (const MoonLook& look : looks)
    {
        const std::string png = std::string("moonstrip_moon_") + look.state + ".png";
        ok = MoonButton(look).WriteColour(folder, png) && ok;
        std::string states = look.scriptStates;
        for (std::size_t start = 0; start < states.size();)
        {
            const std::size_t end = std::min(states.find(' ', start), states.size());
            text += "copy " + png + "\nassign " + states.substr(start, end - start) + "\n";
            start = end + 1;
        }
    }
    return WriteText(folder, "mui_moonbtn_states.sts", text + "finish\n") && ok;
}

// "Increase Scale": two chevrons pointing out along the strip.
Shape FurtherGlyph(double w, double h)
{
    const double cy = h / 2.0 - 0.5;
    const double cx = w / 2.0;
    const auto chevron = [=](double tip) {
        return Any({Stroke(tip - 5.0, cy - 5.0, tip, cy, 1.1), Stroke(tip, cy, tip - 5.0, cy + 5.0, 1.1)});
    };
    return Any({chevron(cx + 1.0), chevron(cx + 6.5)});
}
} // namespace

bool WriteMoonEditorArt(const std::string& folder)
{
    bool ok = WritePicture(folder, "moonstrip_planet.png", "mui_moon_endbg.sts", PlanetEnd(),
                           "Moon editor's strip: the planet at its left end, 30 x 86, on the strip's line (row 29).");
    ok = WriteMoonButtons(folder) && ok;
    constexpr int ScaleWidth = 28;
    constexpr int ScaleHeight = 26;
    ok = WriteGlyphButton(folder, "mui_moonend_states.sts", "moonstrip_scale", ScaleWidth, ScaleHeight, Ground,
                          ButtonStates::Push, FurtherGlyph(ScaleWidth, ScaleHeight),
                          "Moon editor's strip: \"Increase Scale\", two chevrons pointing out; repeats while held.") &&
         ok;
    return ok;
}
