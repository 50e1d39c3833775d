// The 3-D view's overlay pictures and the edit tools' cursors, drawn with
// 4 x 4 supersampled edges. The view draws the badges and the crop title
// without transparency, so they are whole bevelled plates; the cross-hair is
// added onto the view, so its black is clear; the corner handle and the
// cursors carry their own alpha.
#include "ViewOverlayArt.h"

#include "ArtCanvas.h"
#include "ArtCaption.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace
{
using Shape = ArtCanvas::Shape;

constexpr double OverlayHalfTurn = 3.14159265358979;

Shape Either(Shape a, Shape b)
{
    return [=](double x, double y) { return a(x, y) || b(x, y); };
}

// A dark glass plate filling the picture: black rim, a body darkening
// downwards, a light bevel along the top and left, a shadow along the
// bottom and right and a faint sheen over the upper half.
void Plate(ArtCanvas& art)
{
    const double w = art.Width();
    const double h = art.Height();
    art.Fill(Everywhere(), Rgb(8, 9, 11));
    const Shape body = Rectangle(1, 1, w - 1, h - 1);
    art.Fill(body, [=](double, double y) { return Mix(Rgb(58, 62, 70), Rgb(24, 26, 30), (y - 1) / (h - 2)); });
    art.Fill(Either(Rectangle(1, 1, w - 1, 2), Rectangle(1, 1, 2, h - 1)), Rgb(255, 255, 255, 0.22));
    art.Fill(Either(Rectangle(1, h - 2, w - 1, h - 1), Rectangle(w - 2, 1, w - 1, h - 1)), Rgb(0, 0, 0, 0.45));
    art.Fill(Rectangle(2, 2, w - 2, h / 2), Rgb(255, 255, 255, 0.05));
}

// A lamp: a soft halo, the dome in its colour, darker at the rim, and a
// small highlight towards the top-left.
void Lamp(ArtCanvas& art, double cx, double cy, double radius, const ArtColour& colour)
{
    art.Fill(Disc(cx, cy, radius + 3.0), [=](double x, double y) {
        const double r = std::hypot(x - cx, y - cy);
        return ArtColour{colour.r, colour.g, colour.b, 0.35 * std::clamp((radius + 3.0 - r) / 3.0, 0.0, 1.0)};
    });
    art.Fill(Disc(cx, cy, radius + 0.8), Rgb(10, 4, 4));
    art.Fill(Disc(cx, cy, radius), [=](double x, double y) {
        const double t = std::hypot(x - cx + 0.3 * radius, y - cy + 0.3 * radius) / (1.6 * radius);
        return Mix(Mix(colour, Rgb(255, 255, 255), 0.35), Mix(colour, Rgb(0, 0, 0), 0.35), t);
    });
    art.Fill(Disc(cx - 0.35 * radius, cy - 0.4 * radius, 0.32 * radius), Rgb(255, 255, 255, 0.7));
}

bool RecordBadge(const std::string& folder)
{
    ArtCanvas art(96, 24, Rgb(0, 0, 0));
    Plate(art);
    Lamp(art, 14.0, 12.0, 5.5, Rgb(230, 40, 36));
    const Caption caption(art.Width(), art.Height(), "REC", 14, 28.0, 12.0);
    caption.Draw(art, Rgb(236, 238, 242));
    return art.WriteColour(folder, "gl_record.png");
}

bool PausedBadge(const std::string& folder)
{
    ArtCanvas art(112, 24, Rgb(0, 0, 0));
    Plate(art);
    // Two amber bars with rounded ends, lit from the top.
    for (const double x : {9.0, 16.0})
    {
        art.Fill(RoundedRectangle(x - 0.5, 5.5, x + 5.5, 19.5, 1.8), Rgb(20, 12, 2));
        art.Fill(RoundedRectangle(x, 5, x + 5, 19, 1.5),
                 [](double, double y) { return Mix(Rgb(255, 214, 110), Rgb(214, 132, 24), (y - 5) / 14); });
        art.Fill(RoundedRectangle(x + 0.8, 5.8, x + 2.2, 12, 0.7), Rgb(255, 255, 255, 0.45));
    }
    const Caption caption(art.Width(), art.Height(), "PAUSED", 14, 30.0, 12.0);
    caption.Draw(art, Rgb(236, 238, 242));
    return art.WriteColour(folder, "gl_paused.png");
}

// The cross-hair, added onto the view: four ticks with a gap at the centre,
// a thin broken ring and a centre dot, bright cores with a soft glow.
bool CrossHairs(const std::string& folder)
{
    constexpr double C = 16.0;
    ArtCanvas art(32, 32, Rgb(0, 0, 0));
    const Shape ticks = [](double x, double y) {
        const double dx = x - C, dy = y - C;
        const bool across = std::fabs(dy) <= 0.6 && std::fabs(dx) >= 4.0 && std::fabs(dx) <= 14.5;
        const bool down = std::fabs(dx) <= 0.6 && std::fabs(dy) >= 4.0 && std::fabs(dy) <= 14.5;
        return across || down;
    };
    const Shape ring = [](double x, double y) {
        const double r = std::hypot(x - C, y - C);
        const double a = std::fmod(std::atan2(y - C, x - C) + 2.0 * OverlayHalfTurn, OverlayHalfTurn / 2.0);
        // Broken where the ticks cross it.
        return r >= 8.6 && r <= 9.6 && a > 0.22 && a < OverlayHalfTurn / 2.0 - 0.22;
    };
    const Shape glow = [](double x, double y) {
        const double dx = x - C, dy = y - C;
        const bool across = std::fabs(dy) <= 1.6 && std::fabs(dx) >= 3.0 && std::fabs(dx) <= 15.5;
        const bool down = std::fabs(dx) <= 1.6 && std::fabs(dy) >= 3.0 && std::fabs(dy) <= 15.5;
        return across || down;
    };
    art.Fill(glow, Rgb(40, 90, 120));
    art.Fill(ring, Rgb(120, 200, 235, 0.8));
    art.Fill(ticks, Rgb(215, 240, 255));
    art.Fill(Disc(C, C, 1.7), Rgb(40, 90, 120));
    art.Fill(Disc(C, C, 1.0), Rgb(235, 248, 255));
    return art.WriteColour(folder, "gl_cross_hairs.png");
}

// The crop window's title tab: a plate with the caption between two
// dotted grips, saying the bar is there to be dragged.
bool CropTitle(const std::string& folder)
{
    ArtCanvas art(84, 16, Rgb(0, 0, 0));
    Plate(art);
    const double left = (art.Width() - Caption(art.Width(), art.Height(), "Crop", 11, 0.0, 8.0).TextWidth()) / 2.0;
    const Caption placed(art.Width(), art.Height(), "Crop", 11, left, 8.0);
    for (const double x0 : {6.0, art.Width() - 16.0})
        for (int row = 0; row < 2; ++row)
            for (int k = 0; k < 3; ++k)
            {
                const double cx = x0 + 4.0 * k + 2.0 * row;
                const double cy = 6.0 + 4.0 * row;
                art.Fill(Disc(cx + 0.6, cy + 0.6, 1.1), Rgb(0, 0, 0, 0.8));
                art.Fill(Disc(cx, cy, 1.1), Rgb(150, 170, 196));
            }
    placed.Draw(art, Rgb(214, 226, 244));
    return art.WriteColour(folder, "crop_title.png");
}

// The corner handle, drawn for the top-left corner (the view turns it for
// the bottom-right): an L-shaped bevelled bracket hugging the corner with a
// grip triangle inside it; brighter and pressed in while held.
bool CropHandle(const std::string& folder, bool held)
{
    ArtCanvas art(17, 17, Rgb(0, 0, 0, 0.0));
    const ArtColour top = held ? Rgb(150, 205, 255) : Rgb(212, 220, 232);
    const ArtColour bottom = held ? Rgb(60, 120, 200) : Rgb(120, 130, 146);
    const Shape bracket = Either(RoundedRectangle(0, 0, 17, 5, 1.5), RoundedRectangle(0, 0, 5, 17, 1.5));
    const Shape inner = Either(RoundedRectangle(1, 1, 16, 4, 1), RoundedRectangle(1, 1, 4, 16, 1));
    art.Fill(bracket, Rgb(12, 14, 18, 0.9));
    art.Fill(inner, [=](double x, double y) { return Mix(top, bottom, std::max(x, y) / 16.0); });
    const Shape lit = Without(inner, Either(RoundedRectangle(2, 2, 16, 4, 1), RoundedRectangle(2, 2, 4, 16, 1)));
    art.Fill(lit, Rgb(255, 255, 255, held ? 0.25 : 0.5));
    const Shape grip = Polygon({{6.5, 6.5}, {13.0, 6.5}, {6.5, 13.0}});
    art.Fill(Polygon({{7.0, 7.0}, {14.0, 7.0}, {7.0, 14.0}}), Rgb(12, 14, 18, 0.8));
    art.Fill(grip, [=](double x, double y) { return Mix(top, bottom, (x + y - 13.0) / 6.5); });
    const char* name = held ? "crop_handle_down" : "crop_handle_off";
    return art.WriteColour(folder, std::string(name) + ".png") &&
           art.WriteAlpha(folder, std::string(name) + "_alpha.png");
}

// An arrow pointer with its tip at the top-left pixel, white with a dark
// outline and a soft shadow.
void ArrowPointer(ArtCanvas& art)
{
    const std::vector<std::pair<double, double>> arrow = {{0.5, 0.5},   {0.5, 15.5},  {4.3, 11.9}, {7.0, 17.5},
                                                          {9.4, 16.4}, {6.8, 10.9}, {11.8, 10.9}};
    std::vector<std::pair<double, double>> shadow;
    for (const auto& [x, y] : arrow)
        shadow.emplace_back(x + 1.2, y + 1.2);
    art.Fill(Polygon(shadow), Rgb(0, 0, 0, 0.3));
    const Shape body = Polygon(arrow);
    const Shape outline = [body](double x, double y) {
        for (const double d : {-0.9, 0.9})
            if (body(x + d, y) || body(x, y + d) || body(x + d * 0.7, y + d * 0.7) || body(x + d * 0.7, y - d * 0.7))
                return true;
        return body(x, y);
    };
    art.Fill(outline, Rgb(10, 10, 12));
    art.Fill(body, Rgb(250, 250, 250));
}

// The tool badge at the pointer's lower right: a round bevelled button with
// the tool's sign.
void Badge(ArtCanvas& art, const Shape& sign)
{
    constexpr double cx = 21.5, cy = 21.5, r = 9.0;
    art.Fill(Disc(cx + 0.8, cy + 0.8, r + 0.6), Rgb(0, 0, 0, 0.35));
    art.Fill(Disc(cx, cy, r + 0.7), Rgb(8, 16, 30));
    art.Fill(Disc(cx, cy, r), [=](double, double y) { return Mix(Rgb(96, 156, 232), Rgb(30, 70, 140), (y - cy + r) / (2 * r)); });
    art.Fill(Without(Disc(cx, cy, r), Disc(cx + 0.5, cy + 0.9, r)), Rgb(255, 255, 255, 0.45));
    art.Fill([=](double x, double y) { return sign(x - cx, y - cy); }, Rgb(250, 252, 255));
}

Shape Arrowhead(double tipX, double tipY, double dirX, double dirY, double size)
{
    const double nx = -dirY, ny = dirX;
    const double bx = tipX - dirX * size, by = tipY - dirY * size;
    return Polygon({{tipX, tipY}, {bx + nx * size * 0.75, by + ny * size * 0.75}, {bx - nx * size * 0.75, by - ny * size * 0.75}});
}

struct CursorSign
{
    const char* file;
    Shape sign;
};
} // namespace

bool WriteViewOverlayArt(const std::string& folder)
{
    if (!Caption::FontsPresent())
        return false;
    bool ok = CrossHairs(folder);
    ok = RecordBadge(folder) && ok;
    ok = PausedBadge(folder) && ok;
    ok = CropTitle(folder) && ok;
    ok = CropHandle(folder, false) && ok;
    ok = CropHandle(folder, true) && ok;
    return ok;
}

bool WriteEditCursors(const std::string& folder)
{
    // Signs in badge coordinates (centre 0, 0; radius about 6).
    const Shape plus = Either(Stroke(-5, 0, 5, 0, 1.1), Stroke(0, -5, 0, 5, 1.1));
    const Shape cross = [](double x, double y) {
        const bool bars = SegmentDistance(x, y, -3.2, 0, 3.2, 0) <= 0.9 || SegmentDistance(x, y, 0, -3.2, 0, 3.2) <= 0.9;
        const bool heads = Arrowhead(6.2, 0, 1, 0, 3)(x, y) || Arrowhead(-6.2, 0, -1, 0, 3)(x, y) ||
                           Arrowhead(0, 6.2, 0, 1, 3)(x, y) || Arrowhead(0, -6.2, 0, -1, 3)(x, y);
        return bars || heads;
    };
    const Shape scale = [](double x, double y) {
        const bool small = Without(Rectangle(-5.5, -1, 1, 5.5), Rectangle(-4.3, 0.2, -0.2, 4.3))(x, y);
        const bool diagonal = SegmentDistance(x, y, -1, 1, 3.2, -3.2) <= 0.8;
        return small || diagonal || Arrowhead(5.5, -5.5, 0.7071, -0.7071, 3.2)(x, y);
    };
    const Shape expand = [](double x, double y) {
        return SegmentDistance(x, y, -3.2, 3.2, 3.2, -3.2) <= 0.85 || Arrowhead(5.6, -5.6, 0.7071, -0.7071, 3.2)(x, y) ||
               Arrowhead(-5.6, 5.6, -0.7071, 0.7071, 3.2)(x, y);
    };
    const Shape rotate = [](double x, double y) {
        const double r = std::hypot(x, y);
        const double a = std::atan2(y, x);
        const bool arc = r >= 3.6 && r <= 5.2 && (a < OverlayHalfTurn * 0.35 || a > OverlayHalfTurn * 0.75);
        return arc || Arrowhead(5.6, 2.6, 0.2, 1.0, 3.2)(x, y);
    };
    const CursorSign cursors[] = {
        {"mui_vorn_scale.cur", scale},   {"mui_vorn_trans.cur", cross},    {"mui_vorn_create.cur", plus},
        {"mui_vorn_expand.cur", expand}, {"mui_vorn_rotate.cur", rotate},
    };
    bool ok = true;
    for (const CursorSign& cursor : cursors)
    {
        ArtCanvas art(32, 32, Rgb(0, 0, 0, 0.0));
        Badge(art, cursor.sign);
        ArrowPointer(art);
        ok = art.WriteCursor(folder, cursor.file) && ok;
    }
    return ok;
}
