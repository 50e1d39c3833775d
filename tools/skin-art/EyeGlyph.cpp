/*
 * Paints one cell of the visibility eye and lists the eight states a toggle is made of. A caller
 * can walk EyeStates and hand each row's open flag and look to EyeCell, which lays down the
 * ground, a glow under the pointer, and then either the open eye or the shut lid. InLook tints the
 * parts of the eye for the look, so both forms react alike.
 */
#include "EyeGlyph.h"

#include <algorithm>
#include <cmath>

namespace
{
using Shape = ArtCanvas::Shape;

ArtColour InLook(const ArtColour& colour, EyeLook look, const ArtColour& ground)
{
    switch (look)
    {
    case EyeLook::Hover:
        return Mix(colour, Rgb(255, 255, 255), 0.25);
    case EyeLook::Pressed:
        return Mix(colour, Rgb(0, 0, 0), 0.2);
    case EyeLook::Disabled:
        return Mix(colour, ground, 0.6);
    case EyeLook::Rest:
        break;
    }
    return colour;
}
} // namespace

const std::array<EyeState, 8>& EyeStates()
{
    // Built on the first call and shared by all later ones, so the returned reference stays valid.
    static const std::array<EyeState, 8> states = {{
        {"off", "off", false, EyeLook::Rest},
        {"over", "off_mouse_over", false, EyeLook::Hover},
        {"down", "off_down", false, EyeLook::Pressed},
        {"on", "on", true, EyeLook::Rest},
        {"on_over", "on_mouse_over", true, EyeLook::Hover},
        {"on_down", "on_down", true, EyeLook::Pressed},
        {"disabled", "disabled_off", false, EyeLook::Disabled},
        {"disabled_on", "disabled_on", true, EyeLook::Disabled},
    }};
    return states;
}

ArtCanvas EyeCell(int width, int height, double scale, const EyeColours& colours, bool open, EyeLook look)
{
    const double s = scale;
    ArtCanvas art(width, height, colours.ground);
    const double d = look == EyeLook::Pressed ? 0.5 : 0.0;
    const double cx = width / 2.0 + d;
    const double cy = height / 2.0 + d;
    const double shadow = look == EyeLook::Disabled ? 0.12 : 0.4;
    if (look == EyeLook::Hover)
        art.Fill(Lens(cx, cy, 9.8 * s, 7.2 * s), [=](double x, double y) {
            // The blend is 0 at the centre and 1 at the rim, where the colour equals the ground,
            // so the glow ends without an edge.
            const double t = std::min(1.0, std::hypot((x - cx) / (9.8 * s), (y - cy) / (7.2 * s)));
            return Mix(Mix(colours.ground, colours.glow, 0.45), colours.ground, t);
        });
    if (open)
    {
        const Shape outline = Without(Lens(cx, cy, 8.6 * s, 5.4 * s), Lens(cx, cy, 7.2 * s, 4.1 * s));
        const Shape white = Lens(cx, cy, 7.2 * s, 4.1 * s);
        art.Fill(Shifted(Lens(cx, cy, 8.6 * s, 5.4 * s), 0.5, 0.7), Rgb(0, 0, 0, shadow));
        art.Fill(white, InLook(Mix(colours.ink, colours.ground, 0.15), look, colours.ground));
        // The disc is clipped to the white, so the iris cannot spill past the lids.
        const Shape iris = [=](double x, double y) { return white(x, y) && Disc(cx, cy, 3.3 * s)(x, y); };
        art.Fill(iris, InLook(colours.iris, look, colours.ground));
        art.Fill(Disc(cx, cy, 1.5 * s), InLook(Rgb(16, 20, 30), look, colours.ground));
        art.Fill(Disc(cx - 1.1 * s, cy - 1.2 * s, 0.7 * s), InLook(Rgb(255, 255, 255), look, colours.ground));
        art.Fill(outline, InLook(colours.ink, look, colours.ground));
        return art;
    }
    // The lower half of the lens outline is the closed lid.
    const Shape lid = [=](double x, double y) {
        // The lens is centred one unit higher and cut just above cy, which leaves only its lower
        // arc.
        return y >= cy - 0.2 * s &&
               Without(Lens(cx, cy - s, 8.2 * s, 4.6 * s), Lens(cx, cy - s, 6.9 * s, 3.4 * s))(x, y);
    };
    const Shape lashes = Any({Stroke(cx - 4.2 * s, cy + 3.0 * s, cx - 5.6 * s, cy + 5.0 * s, 0.5 * s),
                              Stroke(cx, cy + 3.6 * s, cx, cy + 5.9 * s, 0.5 * s),
                              Stroke(cx + 4.2 * s, cy + 3.0 * s, cx + 5.6 * s, cy + 5.0 * s, 0.5 * s)});
    const Shape shut = Any({lid, lashes});
    // The shadow goes first; the lid then covers all but its offset edge.
    art.Fill(Shifted(shut, 0.5, 0.6), Rgb(0, 0, 0, shadow));
    art.Fill(shut, InLook(Mix(colours.ink, colours.ground, 0.15), look, colours.ground));
    return art;
}
