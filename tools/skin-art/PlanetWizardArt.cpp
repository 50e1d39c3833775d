// The planet wizard paints its own slate ground with light grey frames and
// connecting lines; its controls stand on that ground with no face of
// their own around them, so each picture is the control itself: a die, a
// round knob, a pill, an eye, a list face.
#include "PlanetWizardArt.h"

#include "ArtCanvas.h"
#include "ArtCaption.h"
#include "BrowseArt.h"
#include "ButtonFaces.h"
#include "EyeGlyph.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string>
#include <utility>

namespace
{
using Shape = ArtCanvas::Shape;

// "planetwizard_background" and "planetwizard_lightgrey".
const ArtColour Slate = Rgb(52, 55, 60);
const ArtColour LightGrey = Rgb(200, 202, 206);
const ArtColour WizardRim = Rgb(22, 24, 27);
const ArtColour White = Rgb(255, 255, 255);

constexpr int SixDiceSize = 30;
constexpr int TwoDiceSize = 21;
constexpr int ZoomSize = 18;
constexpr int PillWidth = 90;
constexpr int PillHeight = 28;
constexpr int EyeSize = 21;
constexpr int ListWidth = 120;
constexpr int ListHeight = 21;

// The look of a push set's face: off, over, down or disabled.
EyeLook LookOf(const FaceLook& face)
{
    // Disabled is tested first, so a face with lit below 0.1 counts as disabled even when sunken.
    // A raised face with lit 0.2 is at rest, one with 0.3 is hovered.
    if (face.lit < 0.1)
        return EyeLook::Disabled;
    if (face.sunken)
        return EyeLook::Pressed;
    return face.lit > 0.25 ? EyeLook::Hover : EyeLook::Rest;
}

// How far the point lies outside the rounded square (x, y, side s, corner
// r); negative inside.
double OutsideRoundedSquare(double px, double py, double x, double y, double s, double r)
{
    // Folds the four corners into one by measuring from the centre. With x = y = 0, s = 24 and r =
    // 4.8, the point (26, 12) gives dx = 14 - 7.2 = 6.8 and dy = 0, so the result is 2. Deep
    // inside, both terms clamp to 0 and the result stops at -r, so it is no true depth there.
    const double half = s / 2.0;
    const double dx = std::max(std::fabs(px - (x + half)) - (half - r), 0.0);
    const double dy = std::max(std::fabs(py - (y + half)) - (half - r), 0.0);
    return std::hypot(dx, dy) - r;
}

// An ivory die of side s with its top-left corner at (x, y), lit from the
// top left: a warm rim, a bevelled body and sunken pips (centres in units
// of the side). Under the pointer a light grey halo rises around it; held
// down it sinks onto its shadow; disabled it turns to grey stone.
void IvoryDie(ArtCanvas& art, double x, double y, double s, std::initializer_list<std::pair<double, double>> pips,
              EyeLook look)
{
    const double r = s * 0.2;
    const bool dim = look == EyeLook::Disabled;
    if (look == EyeLook::Hover)
    {
        // The halo has to fit the slate left around the die: side 24 gives 2.4 of a 2.5 margin,
        // and side 16 gives the minimum of 2, which uses up its margin of 2.
        const double reach = std::max(2.0, s * 0.1);
        art.Fill(RoundedRectangle(x - reach, y - reach, x + s + reach, y + s + reach, r + reach),
                 [=](double px, double py) {
                     // The fade is squared: opacity 0.5 at the die's edge, 0.125 halfway out and 0
                     // at reach. Points under the die clamp to t = 0 and are painted over by the
                     // die itself.
                     const double t = std::clamp(OutsideRoundedSquare(px, py, x, y, s, r) / reach, 0.0, 1.0);
                     return ArtColour{LightGrey.r, LightGrey.g, LightGrey.b, 0.5 * (1 - t) * (1 - t)};
                 });
    }
    const double press = look == EyeLook::Pressed ? s * 0.04 : 0.0;
    const double drop = look == EyeLook::Pressed ? 0.5 : s * 0.05;
    art.Fill(RoundedRectangle(x + drop, y + drop * 1.3, x + s + drop, y + s + drop * 1.3, r),
             Rgb(0, 0, 0, dim ? 0.2 : 0.5));
    // Moving the by-value corner shifts everything drawn from here on. The shadow has to be filled
    // before this, so that it stays put while a die of side 24 travels 0.96.
    x += press;
    y += press;
    art.Fill(RoundedRectangle(x, y, x + s, y + s, r), dim ? Rgb(70, 72, 76) : Rgb(92, 80, 62));
    const ArtColour light = dim ? Rgb(150, 152, 156) : look == EyeLook::Hover ? Rgb(255, 254, 248) : Rgb(252, 248, 236);
    const ArtColour shade = dim ? Rgb(118, 120, 124) : Rgb(206, 194, 168);
    // Zero opacity except when pressed, so the second fill of the body darkens the die only while
    // it is held down.
    const ArtColour held = Rgb(0, 0, 0, look == EyeLook::Pressed ? 0.1 : 0.0);
    const Shape body = RoundedRectangle(x + 0.8, y + 0.8, x + s - 0.8, y + s - 0.8, r - 0.6);
    // The blend runs along the diagonal: 0 at the top left corner, 0.5 at the centre and 1 at the
    // bottom right, measured from the already shifted corner.
    art.Fill(body, [=](double px, double py) { return Mix(light, shade, ((px - x) + (py - y)) / (2 * s)); });
    art.Fill(body, held);
    // The bevel: light along the top and left, shade along the bottom and
    // right, as if the edges were rounded off.
    const double band = std::max(1.0, s * 0.07);
    // Taking away a copy moved down and right leaves a strip along the top and left edges; the
    // opposite move leaves the other two. Side 24 gives a strip 1.68 wide, side 16 one of 1.12.
    art.Fill(Without(body, Shifted(body, band, band)), Rgb(255, 255, 255, dim ? 0.2 : 0.7));
    art.Fill(Without(body, Shifted(body, -band, -band)), Rgb(90, 70, 40, dim ? 0.15 : 0.28));
    // Side 24 gives a radius of 2.34 and side 16 one of 1.66. On the six, rows lie 0.25 * 24 = 6
    // apart, so pips 4.68 across keep clear of each other.
    const double pip = s * 0.085 + 0.3;
    const ArtColour ink = dim ? Rgb(96, 98, 102) : Rgb(34, 30, 30);
    for (const auto& [u, v] : pips)
    {
        const double px = x + u * s;
        const double py = y + v * s;
        art.Fill(Disc(px, py, pip), ink);
        // The pit's far wall catches the light.
        art.Fill(Without(Disc(px, py, pip), Disc(px + 0.6, py + 0.6, pip)), Rgb(0, 0, 0, 0.35));
        art.Fill(Without(Disc(px, py, pip), Disc(px - 0.55, py - 0.55, pip)), Rgb(255, 250, 235, dim ? 0.15 : 0.45));
    }
}

ArtCanvas SixDice(const FaceLook& face)
{
    ArtCanvas art(SixDiceSize, SixDiceSize, Slate);
    // A side of 24 at 2.5 leaves 3.5 free to the right and below, which holds the resting shadow:
    // it reaches 27.7 across and 28.06 down.
    IvoryDie(art, 2.5, 2.5, 24, {{0.28, 0.25}, {0.28, 0.5}, {0.28, 0.75}, {0.72, 0.25}, {0.72, 0.5}, {0.72, 0.75}},
             LookOf(face));
    return art;
}

ArtCanvas TwoDice(const FaceLook& face)
{
    ArtCanvas art(TwoDiceSize, TwoDiceSize, Slate);
    IvoryDie(art, 2, 2, 16, {{0.3, 0.3}, {0.7, 0.7}}, LookOf(face));
    return art;
}

// A small round knob with a plus or a minus, lit from the top left.
ArtCanvas ZoomKnob(const FaceLook& face, bool plus)
{
    const EyeLook look = LookOf(face);
    ArtCanvas art(ZoomSize, ZoomSize, Slate);
    // With c = 9 the hover disc of radius 9 touches all four edges of the canvas, so a wider glow
    // would be cut off.
    const double c = ZoomSize / 2.0;
    if (look == EyeLook::Hover)
        art.Fill(Disc(c, c, 9), [=](double x, double y) {
            // Opacity falls from 0.6 at radius 7.6 to 0 at 9. The rim disc of 8.2 covers the inner
            // part, so the visible glow starts at about 0.34.
            const double t = std::clamp((std::hypot(x - c, y - c) - 7.6) / 1.4, 0.0, 1.0);
            return ArtColour{LightGrey.r, LightGrey.g, LightGrey.b, 0.6 * (1 - t)};
        });
    art.Fill(Disc(c + 0.4, c + 0.7, 8.2), Rgb(0, 0, 0, 0.4));
    art.Fill(Disc(c, c, 8.2), WizardRim);
    ArtColour top = Rgb(104, 110, 120);
    ArtColour bottom = Rgb(60, 64, 71);
    if (look == EyeLook::Hover)
    {
        top = Rgb(128, 135, 147);
        bottom = Rgb(76, 81, 90);
    }
    else if (look == EyeLook::Pressed)
    {
        top = Rgb(48, 51, 57);
        bottom = Rgb(84, 89, 98);
    }
    else if (look == EyeLook::Disabled)
    {
        top = Rgb(74, 77, 82);
        bottom = Rgb(62, 65, 70);
    }
    const Shape body = Disc(c, c, 7.2);
    art.Fill(body, Vertical(top, bottom, c - 7.2, c + 7.2));
    const bool sunken = look == EyeLook::Pressed;
    art.Fill(Without(body, Shifted(body, 0.9, 0.9)), Rgb(255, 255, 255, sunken ? 0.0 : look == EyeLook::Disabled ? 0.08 : 0.3));
    art.Fill(Without(body, Shifted(body, -0.9, -0.9)), Rgb(0, 0, 0, sunken ? 0.1 : 0.3));
    if (sunken)
        art.Fill(Without(body, Shifted(body, 1.0, 1.0)), Rgb(0, 0, 0, 0.35));
    // The wizard's light grey ring ties the knob to the frames around it.
    art.Fill(Ring(c, c, 7.2, 8.2),
             ArtColour{LightGrey.r, LightGrey.g, LightGrey.b, look == EyeLook::Disabled ? 0.12 : 0.35});
    // Only the sign moves by half a pixel when pressed; disc, rim and ring stay in place, so the
    // knob keeps its outline.
    const double d = sunken ? 0.5 : 0.0;
    const Shape bar = Stroke(c - 3.8 + d, c + d, c + 3.8 + d, c + d, 0.85);
    // The plus is one merged shape, so its translucent shadow is not laid twice where the bars
    // cross.
    const Shape glyph = plus ? Any({bar, Stroke(c + d, c - 3.8 + d, c + d, c + 3.8 + d, 0.85)}) : bar;
    art.Fill(Shifted(glyph, 0.5, 0.6), Rgb(0, 0, 0, look == EyeLook::Disabled ? 0.15 : 0.5));
    const ArtColour ink = look == EyeLook::Disabled ? Rgb(120, 124, 130) : look == EyeLook::Hover ? White : LightGrey;
    art.Fill(glyph, ink);
    return art;
}

// A pill of the wizard's run buttons with its text: a tinted glassy face,
// lit along the top.
struct PillTint
{
    ArtColour top;
    ArtColour bottom;
    ArtColour text;
};

ArtCanvas Pill(const FaceLook& face, const PillTint& tint, const std::string& text)
{
    const EyeLook look = LookOf(face);
    const double w = PillWidth;
    const double h = PillHeight;
    // Half the height as radius makes the ends half circles: 14 for the outline and 13 for the
    // body, which is 26 high.
    const double r = h / 2.0;
    ArtCanvas art(PillWidth, PillHeight, Slate);
    ArtColour top = tint.top;
    ArtColour bottom = tint.bottom;
    if (look == EyeLook::Hover)
    {
        top = Mix(top, White, 0.18);
        bottom = Mix(bottom, White, 0.12);
    }
    else if (look == EyeLook::Pressed)
    {
        // Reads from tint rather than the locals, because top is already overwritten when bottom
        // is computed. The two ends swap, so the pill's darker colour comes out on top.
        top = Mix(tint.bottom, Rgb(0, 0, 0), 0.2);
        bottom = Mix(tint.top, Rgb(0, 0, 0), 0.15);
    }
    else if (look == EyeLook::Disabled)
    {
        // Mostly grey with 15 percent of the tint, so a disabled pill still hints at which button
        // it is.
        top = Mix(Rgb(82, 85, 90), top, 0.15);
        bottom = Mix(Rgb(64, 67, 71), bottom, 0.15);
    }
    art.Fill(RoundedRectangle(0, 0, w, h, r), WizardRim);
    const Shape body = RoundedRectangle(1, 1, w - 1, h - 1, r - 1);
    art.Fill(body, Vertical(top, bottom, 1, h - 1));
    const bool sunken = look == EyeLook::Pressed;
    if (!sunken)
    {
        // A soft gloss over the upper half.
        art.Fill(RoundedRectangle(4, 2, w - 4, h / 2.0, r - 3), [=](double, double y) {
            // The gloss has opacity 0.2 at y = 2, 0.1 at y = 8 and 0 at y = 14, half the height,
            // so it ends without an edge. A disabled pill starts at 0.05.
            return ArtColour{1, 1, 1, (look == EyeLook::Disabled ? 0.05 : 0.2) * (1 - (y - 2) / (h / 2.0 - 2))};
        });
        art.Fill(Without(body, Shifted(body, 0, 1)), Rgb(255, 255, 255, look == EyeLook::Disabled ? 0.08 : 0.3));
        art.Fill(Without(body, Shifted(body, 0, -1)), Rgb(0, 0, 0, 0.3));
    }
    else
        art.Fill(Without(body, Shifted(body, 0, 1.5)), Rgb(0, 0, 0, 0.4));
    const int size = 11;
    const double d = sunken ? 0.5 : 0.0;
    // Centres the measured text: a width of 70 gives x = 10, or 10.5 when pressed. The text is not
    // shortened, so one wider than 90 would start left of the pill.
    const double x = (w - Caption::Measure(text, size)) / 2.0 + d;
    const ArtColour ink = look == EyeLook::Disabled ? Rgb(140, 144, 150)
                          : look == EyeLook::Hover  ? Mix(tint.text, White, 0.5)
                                                    : tint.text;
    Caption(PillWidth, PillHeight, text, size, x, h / 2.0 + d).Draw(art, ink, look == EyeLook::Disabled ? 0.2 : 0.7);
    return art;
}

// The drop-down's selection mark on the slate: a light grey bead.
ArtCanvas SelectionBead()
{
    ArtCanvas art(12, 12, Slate);
    art.Fill(Disc(6.3, 6.4, 3.4), Rgb(0, 0, 0, 0.5));
    art.Fill(Disc(6, 6, 3.4), WizardRim);
    // The blend is centred at (5, 5), up and left of the bead's centre, so the middle of the bead
    // is already about 0.4 of the way to grey.
    art.Fill(Disc(6, 6, 2.7), [](double x, double y) { return Mix(White, LightGrey, std::hypot(x - 5, y - 5) / 3.5); });
    return art;
}

// The entry list's face: raised slate with a thin light grey edge along
// the top and an etched compartment for the drop chevron.
ArtCanvas ListFace(bool hovered)
{
    const double w = ListWidth;
    const double h = ListHeight;
    ArtCanvas art(ListWidth, ListHeight, Slate);
    const ArtColour top = hovered ? Rgb(90, 95, 104) : Rgb(74, 78, 86);
    const ArtColour bottom = hovered ? Rgb(62, 66, 73) : Rgb(48, 51, 57);
    art.Fill(RoundedRectangle(0, 0, w, h, 4), WizardRim);
    const Shape body = RoundedRectangle(1, 1, w - 1, h - 1, 3);
    art.Fill(body, Vertical(top, bottom, 1, h - 1));
    art.Fill(Without(body, Shifted(body, 0, 1)), Rgb(255, 255, 255, hovered ? 0.3 : 0.22));
    art.Fill(Without(body, Shifted(body, 0, -1)), Rgb(0, 0, 0, 0.3));
    // The compartment is the last 20 pixels, so the groove's dark column starts at 100 and the
    // light one at 101. The script's text width in WriteListBox subtracts the same 20 as its own
    // literal; change both together.
    const double divider = w - 20.0;
    art.Fill(Rectangle(divider, 4, divider + 1, h - 4), Rgb(30, 32, 36));
    art.Fill(Rectangle(divider + 1, 4, divider + 2, h - 4), Mix(top, White, 0.15));
    const double cx = w - 10.0;
    const double tip = h / 2.0 + 2.2;
    const Shape chevron = Any({Stroke(cx - 3.6, tip - 3.6, cx, tip, 0.8), Stroke(cx, tip, cx + 3.6, tip - 3.6, 0.8)});
    art.Fill(Shifted(chevron, 0.4, 0.6), Rgb(0, 0, 0, 0.45));
    art.Fill(chevron, hovered ? White : LightGrey);
    return art;
}

bool WriteListBox(const std::string& folder)
{
    std::string text = "size rgb " + std::to_string(ListWidth) + " " + std::to_string(ListHeight) +
                       "\n# Planet wizard entries: the list of choices, 120 x 21 on the wizard's slate.\n";
    bool ok = true;
    for (const bool hovered : {false, true})
    {
        const std::string png = hovered ? "planetwiz_list_over.png" : "planetwiz_list_face.png";
        ok = ListFace(hovered).WriteColour(folder, png) && ok;
        text += "copy " + png + "\nassign " + (hovered ? "on_mouse_over" : "on") + "\n";
    }
    ok = SelectionBead().WriteColour(folder, "planetwiz_list_seldot.png") && ok;
    // The text starts at 7 and is 120 - 20 - 7 - 3 = 90 wide, so it ends at 97, 3 short of the
    // divider at 100.
    text += "lbText 7 3 " + std::to_string(ListWidth - 20 - 7 - 3) +
            " 15 planetwizard_lightgrey\n"
            "lbExpand 200 planetwizard_background mui_pp_selected white\n"
            "lbSelDot planetwiz_list_seldot.png\n"
            "finish\n";
    return WriteText(folder, "planetwiz_listbox.lbs", text) && ok;
}

bool WriteEye(const std::string& folder)
{
    const EyeColours colours = {Slate, Rgb(214, 218, 226), Rgb(90, 170, 240), Rgb(150, 200, 255)};
    std::string text = "size rgb " + std::to_string(EyeSize) + " " + std::to_string(EyeSize) +
                       "\n# Planet wizard entries: the component's eye, open while it shows.\n";
    bool ok = true;
    for (const EyeState& state : EyeStates())
    {
        // The suffix names the file, so two states sharing one would overwrite each other's
        // picture.
        const std::string png = std::string("planetwiz_eye_") + state.suffix + ".png";
        ok = EyeCell(EyeSize, EyeSize, 1.1, colours, state.open, state.look).WriteColour(folder, png) && ok;
        text += "copy " + png + "\nassign " + state.scriptState + "\n";
    }
    return WriteText(folder, "planetwiz_visible_eye.sts", text + "finish\n") && ok;
}
} // namespace

// Returns true only if every writer succeeded. Each one is called before the earlier result is
// combined, so a failure does not skip the rest.
bool WritePlanetWizardArt(const std::string& folder)
{
    bool ok = WritePushSet(folder, "planetwiz_sixdice_states.sts", "planetwiz_sixdice", SixDiceSize, SixDiceSize,
                           "Planet wizard: randomise a group (an ivory die showing six).", SixDice);
    ok = WritePushSet(folder, "planetwiz_twodice_states.sts", "planetwiz_twodice", TwoDiceSize, TwoDiceSize,
                      "Planet wizard entries: pick a random choice (an ivory die showing two).", TwoDice) &&
         ok;
    ok = WritePushSet(folder, "planetwiz_preview_plus.sts", "planetwiz_zoomin", ZoomSize, ZoomSize,
                      "Planet wizard previews: zoom in (a round knob with a plus).",
                      [](const FaceLook& face) { return ZoomKnob(face, true); }) &&
         ok;
    ok = WritePushSet(folder, "planetwiz_preview_minus.sts", "planetwiz_zoomout", ZoomSize, ZoomSize,
                      "Planet wizard previews: zoom out (a round knob with a minus).",
                      [](const FaceLook& face) { return ZoomKnob(face, false); }) &&
         ok;
    // The painters below hold apply and cancel by reference, so they are valid only until this
    // function returns.
    const PillTint apply = {Rgb(84, 134, 92), Rgb(40, 78, 50), Rgb(226, 246, 226)};
    const PillTint cancel = {Rgb(146, 78, 74), Rgb(86, 40, 40), Rgb(250, 228, 224)};
    ok = WritePushSet(folder, "planetwiz_applybtn_states.sts", "planetwiz_apply", PillWidth, PillHeight,
                      "Planet wizard: keep the planet built (a green pill, \"Save Changes\").",
                      [&](const FaceLook& face) { return Pill(face, apply, "Save Changes"); }) &&
         ok;
    ok = WritePushSet(folder, "planetwiz_canbtn_states.sts", "planetwiz_cancel", PillWidth, PillHeight,
                      "Planet wizard: restore the planet as it was (a red pill, \"Cancel Changes\").",
                      [&](const FaceLook& face) { return Pill(face, cancel, "Cancel Changes"); }) &&
         ok;
    ok = WriteEye(folder) && ok;
    ok = WriteListBox(folder) && ok;
    return ok;
}
