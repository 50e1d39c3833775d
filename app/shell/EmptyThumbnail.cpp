/*
 * Paints the placeholder pixel by pixel in floating-point colour: a vertical gradient, then the
 * inner shadow, the glyph and the edge lines, each laid over the one before. The glyph turns
 * distances to line segments into soft cover values, and rounding to bytes comes last. Nothing is
 * kept between calls.
 */
#include "shell/EmptyThumbnail.h"

#include <algorithm>
#include <cmath>

namespace
{
struct Rgb
{
    double r;
    double g;
    double b;
};

Rgb Scaled(const Rgb& c, double f) { return {c.r * f, c.g * f, c.b * f}; }

Rgb Mixed(const Rgb& a, const Rgb& b, double t)
{
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

// Clamped before the cast: the gradient scales a channel of 255 by up to 1.08, and 275.4 must end
// as 255, not wrap.
unsigned char Byte(double v) { return static_cast<unsigned char>(std::lround(std::clamp(v, 0.0, 255.0))); }

double Distance(double px, double py, double ax, double ay, double bx, double by)
{
    const double dx = bx - ax;
    const double dy = by - ay;
    // Place of the nearest point along the segment, held to 0..1 so that past an end the distance
    // is to that end. A segment of no length would divide by zero.
    const double t = std::clamp(((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
    return std::hypot(px - ax - t * dx, py - ay - t * dy);
}

// Anti-aliased cover of a line of the given half width at distance d.
double Cover(double d, double half) { return std::clamp(half + 0.5 - d, 0.0, 1.0); }

// The glyph: a framed picture with two hills and a sun, in a box of side
// s centred at (cx, cy); answers how much of the pixel it covers.
double Glyph(double x, double y, double cx, double cy, double s)
{
    // Lines thicken with the box, 1.25 at s = 50, but stay at 0.6 or more so that small pictures
    // still show them.
    const double half = std::max(0.6, s / 40);
    const double l = cx - s / 2;
    const double r = cx + s / 2;
    const double t = cy - s * 0.38;
    const double b = cy + s * 0.38;
    double cover = 0;
    const double frame[][4] = {{l, t, r, t}, {r, t, r, b}, {r, b, l, b}, {l, b, l, t}};
    for (const auto& e : frame)
        cover = std::max(cover, Cover(Distance(x, y, e[0], e[1], e[2], e[3]), half));
    const double hills[][4] = {{l, b - s * 0.12, l + s * 0.32, t + s * 0.36},
                               {l + s * 0.32, t + s * 0.36, l + s * 0.52, b - s * 0.22},
                               {l + s * 0.44, b - s * 0.3, l + s * 0.7, t + s * 0.26},
                               {l + s * 0.7, t + s * 0.26, r, b - s * 0.18}};
    for (const auto& e : hills)
        cover = std::max(cover, Cover(Distance(x, y, e[0], e[1], e[2], e[3]), half));
    const double sunX = r - s * 0.2;
    const double sunY = t + s * 0.2;
    // Distance to the circle's rim, not its centre, makes the sun a ring, of radius 4 at s = 50.
    // Taking the largest cover keeps crossing lines from adding up past 1.
    cover = std::max(cover, Cover(std::abs(std::hypot(x - sunX, y - sunY) - s * 0.08), half));
    return cover;
}
} // namespace

wxImage EmptyThumbnail(const wxColour& base, int width, int height)
{
    // Sizes below 1 become 1. The pixels start unset, so the loop must write each one.
    wxImage picture(std::max(1, width), std::max(1, height), false);
    const int w = picture.GetWidth();
    const int h = picture.GetHeight();
    const Rgb colour{static_cast<double>(base.Red()), static_cast<double>(base.Green()),
                     static_cast<double>(base.Blue())};
    const Rgb rim = Scaled(colour, 0.35);
    const Rgb lit = Mixed(colour, {255, 255, 255}, 0.35);
    const Rgb ink = Mixed(colour, {255, 255, 255}, 0.22);
    const double side = std::min(w, h) * 0.5;
    unsigned char* data = picture.GetData();
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
        {
            // Darker at the top, brighter towards the lit lower edge.
            Rgb c = Scaled(colour, 0.78 + 0.3 * y / std::max(1, h - 1));
            // The inner shadow falls from the top and left rims.
            const double shade = std::max(std::max(0.0, 1 - (y - 1) / 6.0), 0.6 * std::max(0.0, 1 - (x - 1) / 5.0));
            // From the top the shade is 1 at row 1 and gone by row 7; from the left it is 0.6 at
            // column 1 and gone by column 6.
            c = Mixed(c, rim, 0.55 * shade);
            c = Mixed(c, ink, 0.6 * Glyph(x + 0.5, y + 0.5, w / 2.0, h / 2.0, side));
            if (y == h - 1 || x == w - 1)
                c = lit;
            // Tested after the lit edge, so the top right and bottom left corners come out dark.
            if (y == 0 || x == 0)
                c = rim;
            unsigned char* p = data + (y * w + x) * 3;
            p[0] = Byte(c.r);
            p[1] = Byte(c.g);
            p[2] = Byte(c.b);
        }
    return picture;
}
