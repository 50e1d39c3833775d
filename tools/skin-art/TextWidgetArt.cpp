// The finished colour art of the text and choice widgets: the sunken edit
// field, the raised list-box face with its drop arrow, the list button in
// its states and the dot that marks the selected item of a drop-down list.
// Shapes are anti-aliased by 4 x 4 supersampling over the panel colour.
#include "TextWidgetArt.h"

#include <wx/image.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <vector>

namespace
{
struct Rgb
{
    double r = 0.0;
    double g = 0.0;
    double b = 0.0;
};

Rgb Mix(const Rgb& from, const Rgb& to, double t)
{
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t};
}

using Shape = std::function<bool(double x, double y)>;
using Paint = std::function<Rgb(double x, double y)>;

class Canvas
{
public:
    Canvas(int w, int h, Rgb fill) : width(w), height(h), pixels(static_cast<size_t>(w * h), fill) {}

    // Covers the shape with the paint, each pixel by the share of its
    // sixteen samples inside.
    void Fill(const Shape& inside, const Paint& paint)
    {
        constexpr int samples = 4;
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
                Rgb& pixel = pixels[static_cast<size_t>(y * width + x)];
                pixel = Mix(pixel, paint(x + 0.5, y + 0.5), hits / double(samples * samples));
            }
    }

    void Fill(const Shape& inside, const Rgb& colour)
    {
        Fill(inside, [colour](double, double) { return colour; });
    }

    bool Write(const std::string& folder, const char* name) const
    {
        wxImage image(width, height);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
            {
                const Rgb& p = pixels[static_cast<size_t>(y * width + x)];
                const auto byte = [](double v) { return static_cast<unsigned char>(std::clamp(std::lround(v), 0L, 255L)); };
                image.SetRGB(x, y, byte(p.r), byte(p.g), byte(p.b));
            }
        const std::string path = folder + "/" + name;
        if (!image.SaveFile(wxString::FromUTF8(path), wxBITMAP_TYPE_PNG))
        {
            std::fprintf(stderr, "skin-art: cannot write %s\n", path.c_str());
            return false;
        }
        std::printf("%s\n", path.c_str());
        return true;
    }

private:
    int width;
    int height;
    std::vector<Rgb> pixels;
};

// Inside the rectangle [x0, x1] x [y0, y1] with corners of radius r.
Shape RoundRect(double x0, double y0, double x1, double y1, double r)
{
    return [=](double x, double y) {
        if (x < x0 || x > x1 || y < y0 || y > y1)
            return false;
        const double cx = std::clamp(x, x0 + r, x1 - r);
        const double cy = std::clamp(y, y0 + r, y1 - r);
        return std::hypot(x - cx, y - cy) <= r;
    };
}

Shape Minus(Shape outer, Shape inner)
{
    return [=](double x, double y) { return outer(x, y) && !inner(x, y); };
}

double SegmentDistance(double px, double py, double ax, double ay, double bx, double by)
{
    const double dx = bx - ax;
    const double dy = by - ay;
    const double length2 = dx * dx + dy * dy;
    const double t = length2 > 0.0 ? std::clamp(((px - ax) * dx + (py - ay) * dy) / length2, 0.0, 1.0) : 0.0;
    return std::hypot(px - (ax + t * dx), py - (ay + t * dy));
}

// A downward chevron of two strokes with its tip at (cx, tipY).
Shape DownChevron(double cx, double tipY, double half, double rise, double thickness)
{
    return [=](double x, double y) {
        return SegmentDistance(x, y, cx - half, tipY - rise, cx, tipY) <= thickness / 2
               || SegmentDistance(x, y, cx, tipY, cx + half, tipY - rise) <= thickness / 2;
    };
}

Paint Vertical(Rgb top, Rgb bottom, double y0, double y1)
{
    return [=](double, double y) { return Mix(top, bottom, std::clamp((y - y0) / (y1 - y0), 0.0, 1.0)); };
}

const Rgb Panel{58, 61, 66};
const Rgb Outline{26, 28, 31};
const Rgb Glyph{228, 231, 236};

// The sunken field of the edit box: a dark well with its shadow along the
// top edge and a faint light along the bottom, as if pressed into the panel.
void EditField(Canvas& art, int w, int h)
{
    art.Fill(RoundRect(0, 0, w, h, 4), Vertical({22, 23, 26}, {96, 100, 108}, 0, h));
    art.Fill(RoundRect(1, 1, w - 1, h - 1, 3), Vertical({26, 27, 31}, {38, 40, 45}, 1, h - 1));
    art.Fill(RoundRect(1, 2.5, w - 1, h - 1, 3), Vertical({31, 33, 37}, {36, 38, 42}, 2, h - 1));
}

// A raised face with a one-pixel outline, a soft vertical gradient and a
// light top edge. The pressed face turns the gradient over.
void RaisedFace(Canvas& art, int w, int h, Rgb top, Rgb bottom, bool pressed)
{
    art.Fill(RoundRect(0, 0, w, h, 4), Outline);
    art.Fill(RoundRect(1, 1, w - 1, h - 1, 3), pressed ? Vertical(bottom, top, 1, h - 1) : Vertical(top, bottom, 1, h - 1));
    if (!pressed)
        art.Fill(Minus(RoundRect(1, 1, w - 1, h - 1, 3), RoundRect(1, 2, w - 1, h - 1, 3)),
                 Mix(top, Rgb{255, 255, 255}, 0.25));
}

void ListBoxFace(Canvas& art, int w, int h, bool hovered)
{
    const Rgb top = hovered ? Rgb{112, 118, 128} : Rgb{92, 97, 106};
    const Rgb bottom = hovered ? Rgb{80, 85, 93} : Rgb{64, 68, 75};
    RaisedFace(art, w, h, top, bottom, false);
    // The arrow's compartment: an etched divider and the drop chevron.
    const double divider = w - 22.0;
    art.Fill(RoundRect(divider, 4, divider + 1, h - 4, 0), {44, 46, 51});
    art.Fill(RoundRect(divider + 1, 4, divider + 2, h - 4, 0), Mix(top, Rgb{255, 255, 255}, 0.12));
    art.Fill(DownChevron(w - 11.0, h / 2.0 + 2.5, 4.0, 4.0, 1.6), hovered ? Rgb{255, 255, 255} : Glyph);
}

void ListButtonFace(Canvas& art, int w, int h, int look)
{
    // 0 at rest, 1 hovered, 2 pressed, 3 disabled.
    const Rgb tops[] = {{92, 97, 106}, {112, 118, 128}, {58, 62, 68}, {70, 73, 78}};
    const Rgb bottoms[] = {{64, 68, 75}, {80, 85, 93}, {84, 89, 97}, {60, 63, 67}};
    RaisedFace(art, w, h, tops[look], bottoms[look], look == 2);
    const double drop = look == 2 ? 1.0 : 0.0;
    art.Fill(DownChevron(w / 2.0, h / 2.0 + 2.5 + drop, 4.0, 4.0, 1.6),
             look == 3 ? Rgb{120, 124, 130} : look == 1 ? Rgb{255, 255, 255} : Glyph);
}

// A small lit disc on the drop-down's background: marks the selected item.
void SelectionDot(Canvas& art, int size)
{
    const double c = size / 2.0;
    art.Fill([=](double x, double y) { return std::hypot(x - c, y - c) <= 3.6; }, Rgb{30, 50, 80});
    art.Fill([=](double x, double y) { return std::hypot(x - c, y - c) <= 2.8; },
             [=](double x, double y) { return Mix(Rgb{200, 225, 255}, Rgb{110, 160, 225}, std::clamp((x + y - 2 * c + 3) / 6, 0.0, 1.0)); });
}
} // namespace

bool WriteTextWidgetArt(const std::string& folder)
{
    constexpr int FieldWidth = 160;
    constexpr int FieldHeight = 22;
    constexpr int ButtonWidth = 24;
    bool ok = true;

    Canvas field(FieldWidth, FieldHeight, Panel);
    EditField(field, FieldWidth, FieldHeight);
    ok = field.Write(folder, "edit_field.png") && ok;

    for (const bool hovered : {false, true})
    {
        Canvas face(FieldWidth, FieldHeight, Panel);
        ListBoxFace(face, FieldWidth, FieldHeight, hovered);
        ok = face.Write(folder, hovered ? "listbox_face_over.png" : "listbox_face.png") && ok;
    }

    const char* const buttons[] = {"listbutton_off.png", "listbutton_over.png", "listbutton_down.png",
                                   "listbutton_disabled.png"};
    for (int look = 0; look < 4; ++look)
    {
        Canvas face(ButtonWidth, FieldHeight, Panel);
        ListButtonFace(face, ButtonWidth, FieldHeight, look);
        ok = face.Write(folder, buttons[look]) && ok;
    }

    Canvas dot(12, 12, Rgb{48, 50, 54});
    SelectionDot(dot, 12);
    ok = dot.Write(folder, "listbox_seldot.png") && ok;
    return ok;
}
