// The skins of the value controls and instruments: slider bars and knobs,
// thumb-wheel ridges and shading, the compass tape, the horizon's face, the
// time dial's face and markers, and the movie bar's markers.
#include "ArtCanvas.h"

#include <cmath>
#include <string>
#include <vector>

namespace
{
constexpr double DialHalfTurn = 3.14159265358979323846;

const ArtColour Panel = Rgb(58, 61, 66);
const ArtColour Editor = Rgb(46, 48, 52);
const ArtColour Light = Rgb(220, 222, 226);
const ArtColour DialAccent = Rgb(150, 190, 230);
const ArtColour AccentDeep = Rgb(62, 108, 170);
const ArtColour Orange = Rgb(235, 150, 50);
const ArtColour Clear = Rgb(0, 0, 0, 0.0);

// Colour and, when it has transparency, alpha of one skin image.
bool Write(const ArtCanvas& canvas, const std::string& folder, const std::string& name, bool alpha)
{
    bool ok = canvas.WriteColour(folder, name + ".png");
    if (alpha)
        ok = canvas.WriteAlpha(folder, name + "_alpha.png") && ok;
    return ok;
}

// A raised face: light at the top left, darker below, with a dark rim.
void Bevel(ArtCanvas& c, const ArtCanvas::Shape& outer, const ArtCanvas::Shape& inner, const ArtColour& top,
           const ArtColour& bottom)
{
    c.Fill(outer, Rgb(18, 19, 22));
    c.Fill(inner, Vertical(top, bottom, 0.0, c.Height()));
}

// --- Stacked slider bars (VornSliderA): caps, bar and knob, 16 high, on
// the blender's grey. The caps form one spine down a stack of rows, each
// bar branching from it; the bar reaches the knob's place at 1 when the
// slider is as long as the blender's column (140). ---

bool StackSlider(const std::string& folder)
{
    const int h = 16;
    const ArtColour ground = Rgb(90, 92, 96);
    const auto barPaint = [](double, double y) {
        if (y < 5.0)
            return Mix(Rgb(190, 218, 245), DialAccent, (y - 4.0));
        if (y > 11.0)
            return Rgb(40, 72, 120);
        return Mix(DialAccent, AccentDeep, (y - 5.0) / 6.0);
    };
    // A round end where the stack ends, straight on into the next row
    // elsewhere; the bar's rows 4 to 12 join it to the bar.
    const auto cap = [&](bool roundTop, bool roundBottom) {
        ArtCanvas c(8, h, ground);
        const ArtCanvas::Shape spine =
            RoundedRectangle(1.0, roundTop ? 1.0 : -5.0, 7.0, roundBottom ? 15.0 : 21.0, 3.0);
        c.Fill(spine, Rgb(18, 19, 22));
        c.Fill(RoundedRectangle(2.0, roundTop ? 2.0 : -5.0, 6.0, roundBottom ? 14.0 : 21.0, 2.0),
               [](double x, double) { return Mix(DialAccent, AccentDeep, (x - 2.0) / 4.0); });
        c.Fill(Rectangle(6.0, 4.0, 8.0, 12.0), barPaint);
        return c;
    };
    ArtCanvas bar(122, h, ground);
    bar.Fill(Rectangle(0, 4, 122, 12), barPaint);
    // Faint marks at a quarter, a half and three quarters of the way.
    for (const double x : {35.5, 66.0, 96.5})
        bar.Fill(Rectangle(x - 0.5, 9, x + 0.5, 11), Rgb(210, 228, 248, 0.5));
    ArtCanvas knob(10, h, ground);
    Bevel(knob, RoundedRectangle(0.5, 0.5, 9.5, 15.5, 3.0), RoundedRectangle(1.5, 1.5, 8.5, 14.5, 2.2),
          Rgb(240, 242, 245), Rgb(150, 154, 160));
    for (double y : {5.5, 8.0, 10.5})
        knob.Fill(Stroke(3.0, y, 7.0, y, 0.5), Rgb(90, 94, 100));
    bool ok = Write(cap(true, true), folder, "slider_cap_single", false);
    ok = Write(cap(true, false), folder, "slider_cap_top", false) && ok;
    ok = Write(cap(false, false), folder, "slider_cap_middle", false) && ok;
    ok = Write(cap(false, true), folder, "slider_cap_bottom", false) && ok;
    ok = Write(bar, folder, "slider_bar", false) && ok;
    return Write(knob, folder, "slider_knob", false) && ok;
}

// --- Thumb wheel: frame, ridged strip (repeating every 6 pixels, so every
// 300), and the shading of a cylinder. Horizontal 64 x 18; the vertical
// wheel is the same turned. ---

struct WheelArt
{
    ArtCanvas frame;
    ArtCanvas strip;
    ArtCanvas overlay;
};

WheelArt Wheel(int w, int h, int repeat)
{
    WheelArt art{ArtCanvas(w, h, Clear), ArtCanvas(w + repeat, h, Rgb(112, 116, 122)), ArtCanvas(w, h, Clear)};
    art.strip.Fill(Everywhere(), Vertical(Rgb(150, 154, 160), Rgb(96, 100, 106), 0.0, h));
    for (int x = 0; x < w + repeat; x += 6)
    {
        art.strip.Fill(Rectangle(x, 0, x + 2, h), Rgb(44, 46, 50));
        art.strip.Fill(Rectangle(x + 2, 0, x + 3, h), Rgb(205, 208, 214));
    }
    // Darker towards both ends where the wheel turns away, a sheen above.
    art.overlay.Fill(Everywhere(), [w](double x, double) {
        const double t = std::fabs(x - w / 2.0) / (w / 2.0);
        return Rgb(0, 0, 0, 0.85 * std::pow(t, 2.2));
    });
    art.overlay.Fill(Rectangle(0, 2, w, 4), [w](double x, double) {
        const double t = std::fabs(x - w / 2.0) / (w / 2.0);
        return Rgb(255, 255, 255, 0.28 * (1.0 - t));
    });
    art.frame.Fill(
        [=](double x, double y) {
            return RoundedRectangle(0, 0, w, h, 4.0)(x, y) && !RoundedRectangle(1.5, 1.5, w - 1.5, h - 1.5, 3.0)(x, y);
        },
        Rgb(22, 23, 26));
    art.frame.Fill(Rectangle(4, h - 1.5, w - 4, h - 0.5), Rgb(130, 134, 140, 0.8));
    return art;
}

bool Wheels(const std::string& folder)
{
    const WheelArt wheel = Wheel(64, 18, 300);
    bool ok = Write(wheel.frame, folder, "wheel_frame", true);
    ok = Write(wheel.strip, folder, "wheel_strip", false) && ok;
    ok = Write(wheel.overlay, folder, "wheel_shade", true) && ok;
    ok = Write(wheel.frame.Transposed(), folder, "wheel_frame_v", true) && ok;
    ok = Write(wheel.strip.Transposed(), folder, "wheel_strip_v", false) && ok;
    return Write(wheel.overlay.Transposed(), folder, "wheel_shade_v", true) && ok;
}

// --- Compass: a heading tape 321 pixels a turn (plus the window) with
// ticks and stroke-drawn N, E, S, W; the heading under the window's centre
// is the value. ---

void Letter(ArtCanvas& c, char letter, double cx, double top, const ArtColour& colour)
{
    const double w = 3.2;
    const double hgt = 9.0;
    const double l = cx - w;
    const double r = cx + w;
    const double b = top + hgt;
    const double s = 0.75;
    std::vector<std::vector<double>> strokes;
    switch (letter)
    {
    case 'N':
        strokes = {{l, b, l, top}, {l, top, r, b}, {r, b, r, top}};
        break;
    case 'E':
        strokes = {{r, top, l, top}, {l, top, l, b}, {l, b, r, b}, {l, (top + b) / 2, r - 1.0, (top + b) / 2}};
        break;
    case 'S':
        strokes = {{r, top, l, top}, {l, top, l, (top + b) / 2}, {l, (top + b) / 2, r, (top + b) / 2},
                   {r, (top + b) / 2, r, b}, {r, b, l, b}};
        break;
    case 'W':
        strokes = {{l - 0.6, top, l + 1.2, b}, {l + 1.2, b, cx, top + 3.5}, {cx, top + 3.5, r - 1.2, b},
                   {r - 1.2, b, r + 0.6, top}};
        break;
    default:
        break;
    }
    for (const auto& k : strokes)
        c.Fill(Stroke(k[0], k[1], k[2], k[3], s), colour);
}

} // namespace

// --- Horizon face: bezel, a dark glass face and roll ticks every 10
// degrees, longer every 30, with an index at the top. ---

ArtCanvas HorizonFace(int w, int h, double cx, double cy, double radius, const ArtColour& ground)
{
    ArtCanvas c(w, h, ground);
    c.Fill(Disc(cx, cy, radius + 9.0), Rgb(16, 17, 20));
    c.Fill(Ring(cx, cy, radius + 2.0, radius + 8.0), Vertical(Rgb(170, 174, 182), Rgb(60, 63, 70), cy - radius - 8.0,
                                                              cy + radius + 8.0));
    c.Fill(Disc(cx, cy, radius + 2.0), [=](double x, double y) {
        const double t = std::hypot(x - cx, y - cy) / (radius + 2.0);
        return Mix(Rgb(40, 58, 86), Rgb(14, 20, 32), t * t);
    });
    for (int degrees = 0; degrees < 360; degrees += 10)
    {
        const double a = degrees * DialHalfTurn / 180.0;
        const bool major = degrees % 30 == 0;
        const double inner = radius - (major ? 9.0 : 5.0);
        c.Fill(Stroke(cx + inner * std::cos(a), cy - inner * std::sin(a), cx + (radius - 1.0) * std::cos(a),
                      cy - (radius - 1.0) * std::sin(a), major ? 0.8 : 0.5),
               major ? Light : Rgb(140, 150, 168));
    }
    c.Fill(Polygon({{cx - 5.0, cy - radius - 7.0}, {cx + 5.0, cy - radius - 7.0}, {cx, cy - radius + 1.0}}), Orange);
    return c;
}

namespace
{
bool Horizon(const std::string& folder)
{
    return Write(HorizonFace(149, 153, 76.5, 77.5, 58.0, Panel), folder, "horizon_face_panel", false);
}

// --- Time dial: a face with a ring for the marker, 24 hour ticks (every
// sixth longer), day above and night below; sun and moon markers. ---

ArtCanvas TimeFace(const ArtColour& day, const ArtColour& night)
{
    const double c = 75.0;
    ArtCanvas face(150, 150, Panel);
    face.Fill(Disc(c, c, 66.0), Rgb(18, 19, 22));
    face.Fill(Disc(c, c, 65.0), Vertical(day, night, 10.0, 140.0));
    face.Fill(Ring(c, c, 43.0, 57.0), Rgb(0, 0, 0, 0.35));
    face.Fill(Ring(c, c, 49.5, 50.5), Rgb(255, 255, 255, 0.35));
    for (int hour = 0; hour < 24; ++hour)
    {
        const double a = hour * DialHalfTurn / 12.0;
        const bool major = hour % 6 == 0;
        const double inner = major ? 30.0 : 35.0;
        face.Fill(Stroke(c + inner * std::cos(a), c - inner * std::sin(a), c + 40.0 * std::cos(a),
                         c - 40.0 * std::sin(a), major ? 1.0 : 0.6),
                  major ? Light : Rgb(190, 196, 206));
    }
    face.Fill(Disc(c, c, 9.0), Rgb(18, 19, 22));
    face.Fill(Disc(c, c, 8.0), Vertical(Rgb(200, 204, 210), Rgb(90, 94, 100), c - 8.0, c + 8.0));
    return face;
}

ArtCanvas Sun(double glow, double size)
{
    ArtCanvas c(20, 20, Clear);
    if (glow > 0.0)
        c.Fill(Disc(10, 10, 9.5), [glow](double x, double y) {
            return Rgb(255, 220, 120, glow * (1.0 - std::hypot(x - 10.0, y - 10.0) / 9.5));
        });
    for (int k = 0; k < 8; ++k)
    {
        const double a = k * DialHalfTurn / 4.0;
        c.Fill(Stroke(10 + 5.5 * size * std::cos(a), 10 + 5.5 * size * std::sin(a), 10 + 8.5 * size * std::cos(a),
                      10 + 8.5 * size * std::sin(a), 0.9),
               Orange);
    }
    c.Fill(Disc(10, 10, 4.6 * size), Rgb(120, 60, 10));
    c.Fill(Disc(10, 10, 4.0 * size), Vertical(Rgb(255, 230, 140), Orange, 6.0, 14.0));
    return c;
}

ArtCanvas Moon(double glow, double size)
{
    ArtCanvas c(20, 20, Clear);
    if (glow > 0.0)
        c.Fill(Disc(10, 10, 9.5), [glow](double x, double y) {
            return Rgb(200, 220, 255, glow * (1.0 - std::hypot(x - 10.0, y - 10.0) / 9.5));
        });
    const auto crescent = [size](double x, double y) {
        return Disc(10, 10, 7.0 * size)(x, y) && !Disc(13.0, 7.5, 6.0 * size)(x, y);
    };
    c.Fill(crescent, Vertical(Rgb(245, 246, 250), Rgb(170, 180, 200), 3.0, 17.0));
    return c;
}

// A per-state marker script needs the three state images side by side in
// separate files: off, off with the pointer over it, held down.
bool Markers(const std::string& folder, const std::string& name, ArtCanvas (*draw)(double, double))
{
    bool ok = Write(draw(0.0, 1.0), folder, name + "_off", true);
    ok = Write(draw(0.7, 1.0), folder, name + "_over", true) && ok;
    return Write(draw(0.4, 0.85), folder, name + "_down", true) && ok;
}

bool TimeDial(const std::string& folder)
{
    bool ok = Write(TimeFace(Rgb(96, 140, 190), Rgb(24, 30, 58)), folder, "time_face_day", false);
    ok = Write(TimeFace(Rgb(60, 120, 150), Rgb(14, 36, 60)), folder, "time_face_sea", false) && ok;
    ok = Markers(folder, "time_sun", &Sun) && ok;
    return Markers(folder, "time_moon", &Moon) && ok;
}

// --- Movie bar: start and end markers 10 x 14 (brackets that face the
// span), the knob 10 x 16 (a play head pointing down at the band). ---

bool MovieBar(const std::string& folder)
{
    ArtCanvas start(10, 14, Panel);
    const std::vector<std::pair<double, double>> bracket = {{3, 0.5}, {9.5, 0.5}, {9.5, 13.5}, {3, 13.5}, {0.5, 11},
                                                            {0.5, 3}};
    start.Fill(Polygon(bracket), Rgb(20, 21, 24));
    start.Fill(Polygon({{3.5, 1.5}, {8.5, 1.5}, {8.5, 12.5}, {3.5, 12.5}, {1.5, 10.5}, {1.5, 3.5}}),
               Vertical(Rgb(250, 200, 120), Rgb(200, 110, 30), 0.0, 14.0));
    start.Fill(Rectangle(7, 3, 8, 11), Rgb(120, 60, 10));
    ArtCanvas end(10, 14, Panel);
    std::vector<std::pair<double, double>> mirrored;
    for (const auto& [x, y] : bracket)
        mirrored.push_back({10.0 - x, y});
    end.Fill(Polygon(mirrored), Rgb(20, 21, 24));
    end.Fill(Polygon({{6.5, 1.5}, {1.5, 1.5}, {1.5, 12.5}, {6.5, 12.5}, {8.5, 10.5}, {8.5, 3.5}}),
             Vertical(Rgb(250, 200, 120), Rgb(200, 110, 30), 0.0, 14.0));
    end.Fill(Rectangle(2, 3, 3, 11), Rgb(120, 60, 10));
    ArtCanvas knob(10, 16, Panel);
    const std::vector<std::pair<double, double>> head = {{0.5, 0.5}, {9.5, 0.5}, {9.5, 9}, {5, 15.5}, {0.5, 9}};
    knob.Fill(Polygon(head), Rgb(16, 17, 20));
    knob.Fill(Polygon({{1.5, 1.5}, {8.5, 1.5}, {8.5, 8.6}, {5, 13.8}, {1.5, 8.6}}),
              Vertical(Rgb(245, 247, 250), Rgb(150, 170, 200), 0.0, 14.0));
    knob.Fill(Stroke(5, 3, 5, 10, 0.6), AccentDeep);
    bool ok = Write(start, folder, "movie_start", false);
    ok = Write(end, folder, "movie_end", false) && ok;
    return Write(knob, folder, "movie_knob", false) && ok;
}
} // namespace

bool WriteCompassArt(const std::string& folder, int w, const std::string& prefix)
{
    const int h = 33;
    const double turn = 321.0;
    ArtCanvas tape(static_cast<int>(turn) + w, h, Rgb(24, 32, 48));
    tape.Fill(Everywhere(), Vertical(Rgb(34, 46, 68), Rgb(18, 24, 36), 0.0, h));
    for (int degrees = 0; degrees < 360; degrees += 5)
    {
        const double base = w / 2.0 + degrees * turn / 360.0;
        for (double x : {base - turn, base, base + turn})
        {
            if (x < -10 || x > tape.Width() + 10)
                continue;
            const bool major = degrees % 30 == 0;
            const bool mid = degrees % 10 == 0;
            const double length = major ? 9.0 : mid ? 6.0 : 3.5;
            tape.Fill(Stroke(x, h - 2.0 - length, x, h - 2.0, major ? 0.7 : 0.5),
                      major ? Light : Rgb(150, 160, 178));
            if (degrees % 90 == 0)
                Letter(tape, "NESW"[degrees / 90], x, 5.0, degrees == 0 ? Orange : Light);
        }
    }
    ArtCanvas shade(w, h, Clear);
    shade.Fill(Everywhere(), [=](double x, double) {
        const double t = std::fabs(x - w / 2.0) / (w / 2.0);
        return Rgb(0, 0, 0, 0.8 * std::pow(t, 3.0));
    });
    shade.Fill(Rectangle(0, 1, w, 4), Rgb(255, 255, 255, 0.12));
    ArtCanvas frame(w, h, Clear);
    frame.Fill(
        [=](double x, double y) {
            return RoundedRectangle(0, 0, w, h, 5.0)(x, y) && !RoundedRectangle(2, 2, w - 2, h - 2, 3.5)(x, y);
        },
        Vertical(Rgb(120, 124, 132), Rgb(30, 32, 36), 0.0, h));
    frame.Fill(Polygon({{w / 2.0 - 4.5, 2.0}, {w / 2.0 + 4.5, 2.0}, {w / 2.0, 8.0}}), Orange);
    frame.Fill(Rectangle(w / 2.0 - 0.5, 8.0, w / 2.0 + 0.5, h - 2.0), Rgb(235, 150, 50, 0.55));
    bool ok = Write(tape, folder, prefix + "_tape", false);
    ok = Write(shade, folder, prefix + "_shade", true) && ok;
    return Write(frame, folder, prefix + "_frame", true) && ok;
}

bool WriteValueControlArt(const std::string& folder)
{
    bool ok = StackSlider(folder);
    ok = Wheels(folder) && ok;
    ok = WriteCompassArt(folder, 102, "compass") && ok;
    ok = Horizon(folder) && ok;
    ok = TimeDial(folder) && ok;
    return MovieBar(folder) && ok;
}
