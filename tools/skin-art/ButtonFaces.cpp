/*
 * Holds the table of button looks and paints one of them onto a canvas, whose size becomes the
 * size of the face. CaptionFace works from back to front, rim, body, bevel edges and glow, so each
 * fill lies over the earlier ones.
 */
#include "ButtonFaces.h"

#include <algorithm>

namespace
{
const ArtColour Rim = Rgb(22, 24, 27);
const ArtColour Light = Rgb(255, 255, 255);
const ArtColour Dark = Rgb(0, 0, 0);
} // namespace

const std::array<NamedFace, 8>& ButtonFaceLooks()
{
    // The order matters: WriteLooks in BrowseArt.cpp picks faces by index, with 6 for disabled. A
    // look that gives no lit keeps the default 0.22.
    static const std::array<NamedFace, 8> faces = {{
        {"off", "off", {Rgb(96, 101, 110), Rgb(66, 70, 77)}},
        {"over", "off_mouse_over", {Rgb(116, 122, 132), Rgb(80, 85, 93), false, 0.3}},
        {"down", "off_down", {Rgb(88, 93, 101), Rgb(52, 55, 61), true, 0.12}},
        {"on", "on", {Rgb(54, 86, 128), Rgb(36, 58, 90), true, 0.15, 0.8}},
        {"on_over", "on_mouse_over", {Rgb(66, 104, 152), Rgb(44, 70, 106), true, 0.2, 1.0}},
        {"on_down", "on_down", {Rgb(46, 74, 110), Rgb(30, 48, 76), true, 0.1, 0.6}},
        {"disabled", "disabled_off", {Rgb(74, 77, 82), Rgb(64, 67, 71), false, 0.08}},
        {"disabled_on", "disabled_on", {Rgb(58, 70, 86), Rgb(50, 58, 70), true, 0.06, 0.25}},
    }};
    return faces;
}

void CaptionFace(ArtCanvas& art, const FaceLook& look, double radius)
{
    const double w = art.Width();
    const double h = art.Height();
    art.Fill(RoundedRectangle(0, 0, w, h, radius), Rim);
    const ArtCanvas::Shape body = RoundedRectangle(1, 1, w - 1, h - 1, radius - 1);
    art.Fill(body, [=](double, double y) {
        const double t = (y - 1) / (h - 2);
        return Mix(look.top, look.bottom, look.sunken ? 1 - t : t);
    });
    // The body less a copy with its top and left edges moved in by one leaves a one pixel line
    // there.
    const ArtCanvas::Shape upperEdge = Without(body, RoundedRectangle(2, 2, w - 1, h - 1, radius - 1));
    const ArtCanvas::Shape lowerEdge = Without(body, RoundedRectangle(1, 1, w - 2, h - 2, radius - 1));
    const ArtColour light = {Light.r, Light.g, Light.b, look.lit};
    const ArtColour shade = {Dark.r, Dark.g, Dark.b, 0.35};
    art.Fill(look.sunken ? lowerEdge : upperEdge, light);
    art.Fill(look.sunken ? upperEdge : lowerEdge, shade);
    if (look.glow > 0)
        art.Fill(RoundedRectangle(6, h - 5, w - 6, h - 3, 1), [=](double x, double) {
            // Fades the strip over 10 pixels at each end: 0 at x 6, half at 11, full from 16.
            const double edge = std::min(x - 6, w - 6 - x) / 10.0;
            return ArtColour{0.55, 0.78, 1.0, look.glow * std::min(1.0, edge)};
        });
}
