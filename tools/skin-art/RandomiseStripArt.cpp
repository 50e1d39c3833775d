// The randomise strips' buttons: the two dice buttons (28 x 20), the
// stacked redo and undo arrows (16 x 8 each, one over the other) and the
// commit and discard buttons (20 x 14), drawn on the ground of the tool bar
// they stand in.
#include "RandomiseStripArt.h"

#include "BrowseArt.h"
#include "ButtonFaces.h"

#include <initializer_list>
#include <utility>

namespace
{
using Shape = ArtCanvas::Shape;

bool Disabled(const FaceLook& look) { return look.lit < 0.1; }

// An ivory die of side s at (x, y) showing the given pips (centres in
// units of the side).
void Die(ArtCanvas& art, double x, double y, double s, std::initializer_list<std::pair<double, double>> pips,
         bool dim)
{
    const double r = s * 0.2;
    art.Fill(RoundedRectangle(x + 0.7, y + 0.9, x + s + 0.7, y + s + 0.9, r), Rgb(0, 0, 0, 0.45));
    art.Fill(RoundedRectangle(x, y, x + s, y + s, r), Rgb(20, 22, 26));
    const ArtColour top = dim ? Rgb(150, 152, 156) : Rgb(252, 250, 242);
    const ArtColour bottom = dim ? Rgb(120, 122, 126) : Rgb(206, 202, 190);
    art.Fill(RoundedRectangle(x + 0.7, y + 0.7, x + s - 0.7, y + s - 0.7, r - 0.5), Vertical(top, bottom, y, y + s));
    const double pip = s < 8 ? s * 0.09 + 0.2 : s * 0.11 + 0.25;
    for (const auto& [u, v] : pips)
        art.Fill(Disc(x + u * s, y + v * s, pip), dim ? Rgb(90, 92, 96) : Rgb(30, 32, 40));
}

ArtCanvas TwoDice(const FaceLook& look, const ArtColour& ground)
{
    ArtCanvas art(28, 20, ground);
    CaptionFace(art, look, 4);
    const double press = look.sunken ? 0.5 : 0.0;
    const bool dim = Disabled(look);
    Die(art, 4 + press, 6.5 + press, 10, {{0.28, 0.28}, {0.72, 0.72}}, dim);
    Die(art, 14 + press, 3 + press, 10, {{0.28, 0.28}, {0.5, 0.5}, {0.72, 0.72}}, dim);
    return art;
}

ArtCanvas SixDice(const FaceLook& look, const ArtColour& ground)
{
    ArtCanvas art(28, 20, ground);
    CaptionFace(art, look, 4);
    const double press = look.sunken ? 0.5 : 0.0;
    const bool dim = Disabled(look);
    const std::pair<double, double> centre = {0.5, 0.5};
    const std::pair<double, double> a = {0.27, 0.27};
    const std::pair<double, double> b = {0.73, 0.73};
    for (int row = 0; row < 2; ++row)
        for (int column = 0; column < 3; ++column)
        {
            const double x = 3.5 + column * 7.2 + press;
            const double y = 3 + row * 7.5 + press;
            if ((row + column) % 2 == 0)
                Die(art, x, y, 6.4, {centre}, dim);
            else
                Die(art, x, y, 6.4, {a, b}, dim);
        }
    return art;
}

// A small arrow across a w x h face, pointing right or left.
ArtCanvas Arrow(const FaceLook& look, const ArtColour& ground, int w, int h, bool right)
{
    ArtCanvas art(w, h, ground);
    CaptionFace(art, look, 2.5);
    const double press = look.sunken ? 0.5 : 0.0;
    const double cy = h / 2.0 + press;
    const double tip = right ? w - 3.5 : 3.5;
    const double base = right ? w - 7.0 : 7.0;
    const double tail = right ? 3.5 : w - 3.5;
    const Shape arrow =
        Any({Triangle(tip + press, cy, base + press, 2.6), Stroke(tail + press, cy, base + press, cy, 0.75)});
    art.Fill(Shifted(arrow, 0.5, 0.6), Rgb(0, 0, 0, 0.45));
    art.Fill(arrow, Disabled(look) ? Rgb(128, 132, 138) : Rgb(234, 237, 242));
    return art;
}

// 20 x 14: a coloured mark on the face, lighter under the pointer.
ArtCanvas Mark(const FaceLook& look, const ArtColour& ground, const Shape& mark, const ArtColour& colour,
               const ArtColour& hot)
{
    ArtCanvas art(20, 14, ground);
    CaptionFace(art, look, 3.5);
    const double press = look.sunken ? 0.5 : 0.0;
    const Shape placed = Shifted(mark, press, press);
    art.Fill(Shifted(placed, 0.5, 0.6), Rgb(0, 0, 0, 0.45));
    art.Fill(placed, Disabled(look) ? Rgb(120, 124, 130) : look.lit > 0.25 ? hot : colour);
    return art;
}

// Commit: an arrow laid down into an open tray, the rolled state kept. Not
// the dialogs' tick, which ends the whole editor.
Shape KeepMark()
{
    const Shape tray = Any({Stroke(5, 7.5, 5, 11.2, 0.8), Stroke(5, 11.2, 15, 11.2, 0.8), Stroke(15, 11.2, 15, 7.5, 0.8)});
    const Shape arrow = Any({Stroke(10, 1.8, 10, 6.5, 0.9), Polygon({{6.6, 5.6}, {13.4, 5.6}, {10, 9.4}})});
    return Any({tray, arrow});
}

// Discard: an arrow turning back to where the rolling began. Not the
// dialogs' cross, which throws the whole edit away.
Shape TurnBackMark()
{
    const Shape arc = Without(Ring(10.5, 7.4, 2.9, 4.6), Polygon({{10.5, 7.4}, {10.5, 0}, {0, 0}, {0, 7.4}}));
    return Any({arc, Triangle(5.6, 3.7, 10.7, 3.0)});
}
} // namespace

bool WriteRandomiseStrip(const std::string& folder, const RandomiseStripSet& set)
{
    const ArtColour ground = set.ground;
    const auto write = [&folder](const RandomiseStripSet::Button& button, int w, int h,
                                 const std::function<ArtCanvas(const FaceLook&)>& paint) {
        return WritePushSet(folder, button.script, button.prefix, w, h, button.comment, paint);
    };
    bool ok = write(set.alter, 28, 20, [ground](const FaceLook& look) { return TwoDice(look, ground); });
    ok = write(set.makeNew, 28, 20, [ground](const FaceLook& look) { return SixDice(look, ground); }) && ok;
    ok = write(set.redo, 16, 8, [ground](const FaceLook& look) { return Arrow(look, ground, 16, 8, true); }) && ok;
    ok = write(set.undo, 16, 8, [ground](const FaceLook& look) { return Arrow(look, ground, 16, 8, false); }) && ok;
    ok = write(set.commit, 20, 14,
               [ground](const FaceLook& look) {
                   return Mark(look, ground, KeepMark(), Rgb(118, 208, 120), Rgb(160, 236, 160));
               }) &&
         ok;
    ok = write(set.discard, 20, 14,
               [ground](const FaceLook& look) {
                   return Mark(look, ground, TurnBackMark(), Rgb(226, 110, 104), Rgb(250, 150, 142));
               }) &&
         ok;
    return ok;
}
