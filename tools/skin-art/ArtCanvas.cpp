/*
 * Paints shapes into a row-major array of colours held as doubles, rounded to bytes only when a
 * picture is written. A shape is a yes-or-no test on a point and a paint gives the colour at a
 * point, so the builders further down return closures that nest freely and draw nothing
 * themselves. One Fill loop runs them, also for plain colours and for Place. Each fill lands over
 * what earlier ones left, so art is built from back to front.
 */
#include "ArtCanvas.h"

#include <wx/image.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

ArtColour Rgb(int r, int g, int b, double a)
{
    return {r / 255.0, g / 255.0, b / 255.0, a};
}

ArtColour Mix(const ArtColour& from, const ArtColour& to, double t)
{
    t = std::clamp(t, 0.0, 1.0);
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
            from.a + (to.a - from.a) * t};
}

ArtCanvas::ArtCanvas(int w, int h, ArtColour fill) : width(w), height(h), pixels(static_cast<size_t>(w) * h, fill)
{
}

void ArtCanvas::Fill(const Shape& inside, const Paint& paint)
{
    const int samples = 4;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
        {
            int hits = 0;
            for (int sy = 0; sy < samples; ++sy)
                for (int sx = 0; sx < samples; ++sx)
                    if (inside(x + (sx + 0.5) / samples, y + (sy + 0.5) / samples))
                        ++hits;
            if (hits == 0)
                continue;
            // Asked once, at the pixel's centre, which may lie just outside the shape along an
            // edge.
            const ArtColour top = paint(x + 0.5, y + 0.5);
            const double a = top.a * hits / (samples * samples);
            ArtColour& under = pixels[static_cast<size_t>(y) * width + x];
            const double out = a + under.a * (1.0 - a);
            // Clear paint over a clear pixel would divide by zero below.
            if (out <= 0.0)
                continue;
            under.r = (top.r * a + under.r * under.a * (1.0 - a)) / out;
            under.g = (top.g * a + under.g * under.a * (1.0 - a)) / out;
            under.b = (top.b * a + under.b * under.a * (1.0 - a)) / out;
            // Stored last, since the three lines above still need the old alpha.
            under.a = out;
        }
}

void ArtCanvas::Fill(const Shape& inside, const ArtColour& colour)
{
    Fill(inside, [colour](double, double) { return colour; });
}

void ArtCanvas::Place(const ArtCanvas& picture, int x, int y)
{
    // The rectangle keeps the unchecked Pixel lookup within the picture, and parts hanging off
    // this canvas are never visited.
    Fill(Rectangle(x, y, x + picture.Width(), y + picture.Height()), [&](double px, double py) {
        return picture.Pixel(static_cast<int>(px) - x, static_cast<int>(py) - y);
    });
}

ArtCanvas ArtCanvas::Transposed() const
{
    // Width and height swap, so pixel (x, y) lands in column y of row x.
    ArtCanvas result(height, width, ArtColour{});
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            result.pixels[static_cast<size_t>(x) * height + y] = pixels[static_cast<size_t>(y) * width + x];
    return result;
}

namespace
{
// Rounds to the nearest byte, so 0.5 gives 128, and clamps first so that no value wraps.
unsigned char Byte(double v)
{
    return static_cast<unsigned char>(std::lround(std::clamp(v, 0.0, 1.0) * 255.0));
}

// PNG, or JPEG for names ending in ".jpg" (large photographic pictures).
bool Save(wxImage image, const std::string& folder, const std::string& name)
{
    const std::string path = folder + "/" + name;
    const bool jpeg = name.size() > 4 && name.compare(name.size() - 4, 4, ".jpg") == 0;
    if (jpeg)
        image.SetOption(wxIMAGE_OPTION_QUALITY, 92);
    // wxWidgets saves only formats whose image handler was registered beforehand.
    if (!image.SaveFile(wxString::FromUTF8(path), jpeg ? wxBITMAP_TYPE_JPEG : wxBITMAP_TYPE_PNG))
    {
        std::fprintf(stderr, "skin-art: cannot write %s\n", path.c_str());
        return false;
    }
    std::printf("%s\n", path.c_str());
    return true;
}
} // namespace

// Drops the alpha without blending: a half-clear pixel is written at its full colour.
bool ArtCanvas::WriteColour(const std::string& folder, const std::string& name) const
{
    wxImage image(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
        {
            const ArtColour& p = pixels[static_cast<size_t>(y) * width + x];
            image.SetRGB(x, y, Byte(p.r), Byte(p.g), Byte(p.b));
        }
    return Save(image, folder, name);
}

bool ArtCanvas::WriteAlpha(const std::string& folder, const std::string& name, bool inverted) const
{
    wxImage image(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
        {
            const double opacity = pixels[static_cast<size_t>(y) * width + x].a;
            const unsigned char a = Byte(inverted ? 1.0 - opacity : opacity);
            image.SetRGB(x, y, a, a, a);
        }
    return Save(image, folder, name);
}

bool ArtCanvas::WriteCursor(const std::string& folder, const std::string& name) const
{
    wxImage image(width, height);
    // A new wxImage has no alpha channel, and SetAlpha needs one.
    image.InitAlpha();
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
        {
            const ArtColour& p = pixels[static_cast<size_t>(y) * width + x];
            image.SetRGB(x, y, Byte(p.r), Byte(p.g), Byte(p.b));
            image.SetAlpha(x, y, Byte(p.a));
        }
    // The program loads its cursors with the hot spot at the top-left pixel.
    image.SetOption(wxIMAGE_OPTION_CUR_HOTSPOT_X, 0);
    image.SetOption(wxIMAGE_OPTION_CUR_HOTSPOT_Y, 0);
    const std::string path = folder + "/" + name;
    if (!image.SaveFile(wxString::FromUTF8(path), wxBITMAP_TYPE_CUR))
    {
        std::fprintf(stderr, "skin-art: cannot write %s\n", path.c_str());
        return false;
    }
    std::printf("%s\n", path.c_str());
    return true;
}

// Projects the point onto the line and clamps to the ends, which gives strokes round caps. From
// (0, 0) to (10, 0), the point (13, 4) has t 1.3, clamped to 1, and distance 5. A segment of no
// length acts as a point.
double SegmentDistance(double px, double py, double ax, double ay, double bx, double by)
{
    const double dx = bx - ax;
    const double dy = by - ay;
    const double length2 = dx * dx + dy * dy;
    double t = length2 > 0.0 ? ((px - ax) * dx + (py - ay) * dy) / length2 : 0.0;
    t = std::clamp(t, 0.0, 1.0);
    return std::hypot(px - (ax + t * dx), py - (ay + t * dy));
}

ArtCanvas::Shape Everywhere()
{
    return [](double, double) { return true; };
}

ArtCanvas::Shape Rectangle(double x0, double y0, double x1, double y1)
{
    return [=](double x, double y) { return x >= x0 && x < x1 && y >= y0 && y < y1; };
}

ArtCanvas::Shape RoundedRectangle(double x0, double y0, double x1, double y1, double radius)
{
    return [=](double x, double y) {
        if (x < x0 || x >= x1 || y < y0 || y >= y1)
            return false;
        // The nearest point of the rectangle shrunk by the radius: a corner's centre near a
        // corner, straight across elsewhere. The radius must not exceed half the shorter side, or
        // the clamp limits cross.
        const double cx = std::clamp(x, x0 + radius, x1 - radius);
        const double cy = std::clamp(y, y0 + radius, y1 - radius);
        return std::hypot(x - cx, y - cy) <= radius;
    };
}

ArtCanvas::Shape Disc(double cx, double cy, double radius)
{
    return [=](double x, double y) { return std::hypot(x - cx, y - cy) <= radius; };
}

ArtCanvas::Shape Ring(double cx, double cy, double inner, double outer)
{
    return [=](double x, double y) {
        const double r = std::hypot(x - cx, y - cy);
        return r >= inner && r <= outer;
    };
}

ArtCanvas::Shape Stroke(double ax, double ay, double bx, double by, double halfWidth)
{
    return [=](double x, double y) { return SegmentDistance(x, y, ax, ay, bx, by) <= halfWidth; };
}

ArtCanvas::Shape Triangle(double tipX, double cy, double baseX, double half)
{
    return Polygon({{baseX, cy - half}, {tipX, cy}, {baseX, cy + half}});
}

// Even-odd test: each edge crossed to the right of the point flips the answer. Starting j at the
// last point closes the outline, and an empty list is never inside.
ArtCanvas::Shape Polygon(std::vector<std::pair<double, double>> points)
{
    return [points](double x, double y) {
        bool inside = false;
        for (size_t i = 0, j = points.size() - 1; i < points.size(); j = i++)
        {
            const auto& [xi, yi] = points[i];
            const auto& [xj, yj] = points[j];
            // The first test skips level edges, so the division never meets a zero height.
            if ((yi > y) != (yj > y) && x < (xj - xi) * (y - yi) / (yj - yi) + xi)
                inside = !inside;
        }
        return inside;
    };
}

ArtCanvas::Shape Any(std::initializer_list<ArtCanvas::Shape> shapes)
{
    // The list's elements die with the caller's expression, so the closure needs its own copies.
    std::vector<ArtCanvas::Shape> all(shapes);
    return [all](double x, double y) {
        for (const ArtCanvas::Shape& s : all)
            if (s(x, y))
                return true;
        return false;
    };
}

ArtCanvas::Shape Without(ArtCanvas::Shape outer, ArtCanvas::Shape inner)
{
    return [=](double x, double y) { return outer(x, y) && !inner(x, y); };
}

ArtCanvas::Shape Shifted(ArtCanvas::Shape shape, double dx, double dy)
{
    return [=](double x, double y) { return shape(x - dx, y - dy); };
}

ArtCanvas::Paint Vertical(ArtColour top, ArtColour bottom, double y0, double y1)
{
    // Mix clamps, so the end colours carry on beyond y0 and y1, which must differ.
    return [=](double, double y) { return Mix(top, bottom, (y - y0) / (y1 - y0)); };
}

ArtCanvas::Shape Lens(double cx, double cy, double half, double bulge)
{
    // The radius of a circle whose chord is twice half and whose cap is bulge high, with bulge
    // above zero. For half 4 and bulge 2 it is 5: the discs' centres lie 3 below and 3 above cy,
    // and they overlap from cy - 2 to cy + 2.
    const double r = (half * half + bulge * bulge) / (2 * bulge);
    const ArtCanvas::Shape upper = Disc(cx, cy + r - bulge, r);
    const ArtCanvas::Shape lower = Disc(cx, cy - r + bulge, r);
    return [=](double x, double y) { return upper(x, y) && lower(x, y); };
}

ArtCanvas ButtonGroove(int height, const ArtColour& ground)
{
    ArtCanvas art(4, height, ground);
    const double h = height;
    auto fade = [=](ArtColour colour) {
        return [=](double, double y) {
            // Full strength from 4 pixels inside either end; at y 1.5 the alpha is scaled by
            // 0.375.
            const double edge = std::min(y, h - y) / 4.0;
            return ArtColour{colour.r, colour.g, colour.b, colour.a * std::min(1.0, edge)};
        };
    };
    art.Fill(Rectangle(1, 1, 2, h - 1), fade(Rgb(10, 11, 13, 0.9)));
    art.Fill(Rectangle(2, 1, 3, h - 1), fade(Rgb(255, 255, 255, 0.22)));
    return art;
}
