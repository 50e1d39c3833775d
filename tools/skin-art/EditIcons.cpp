// Edit mode's subject pictures: shaded solids lit from the top left with a
// highlight and a soft shadow, so they read on the dark buttons and title
// bars of the edit screens.
#include "EditIcons.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <vector>

namespace
{
using Shape = ArtCanvas::Shape;
using Paint = ArtCanvas::Paint;

// Draws small pictures by subject name, composing shapes and paints, which are both functions of a
// point. DrawEditIcon looks the subject up in the Drawings table and hands the chosen function an
// IconPlace. That function works in icon units, a square of roughly 24 with its middle at (12, 12)
// and y growing downwards. IconPlace::Fill and Shadow turn canvas points back into those units and
// apply the dimming, so no drawing deals with position, size or the dull look itself. Fills land
// in call order and later ones cover earlier ones, so the order inside each drawing matters.
constexpr double Pi = 3.14159265358979323846;

Paint Flat(ArtColour colour)
{
    return [colour](double, double) { return colour; };
}

// Lit from the top left across a disc of radius r about (cx, cy).
Paint Lit(double cx, double cy, double r, ArtColour lit, ArtColour shade)
{
    // The light centre sits 0.45 r left of and above the middle. The far rim at the lower right is
    // about 1.636 r away from it, so the blend reaches the full shade there (1.636 / 1.6 is just
    // over 1). r must not be zero.
    return [=](double x, double y) {
        return Mix(lit, shade, std::hypot(x - (cx - r * 0.45), y - (cy - r * 0.45)) / (r * 1.6));
    };
}

// A left-to-right blend, the way a cylinder or cone turns from the light.
Paint Across(ArtColour left, ArtColour middle, ArtColour right, double x0, double x1)
{
    // The brightest band lies 35% of the way across, and both branches give the middle colour
    // there, so no seam shows. From 6 to 18 it falls at x = 10.2. x0 and x1 must differ, as their
    // distance is a divisor.
    return [=](double x, double) {
        const double t = (x - x0) / (x1 - x0);
        return t < 0.35 ? Mix(left, middle, t / 0.35) : Mix(middle, right, (t - 0.35) / 0.65);
    };
}

Shape Ellipse(double cx, double cy, double rx, double ry)
{
    // Points on the rim count as inside. Both radii are divisors and must not be zero.
    return [=](double x, double y) { return std::pow((x - cx) / rx, 2) + std::pow((y - cy) / ry, 2) <= 1.0; };
}

Shape Union(std::vector<Shape> shapes)
{
    // The list is copied into the returned function, so the shape stays usable after the caller's
    // vector is gone. An empty list gives a shape that contains no point.
    return [shapes](double x, double y) {
        for (const Shape& s : shapes)
            if (s(x, y))
                return true;
        return false;
    };
}

Shape Both(Shape a, Shape b)
{
    // The second shape is asked only where the first one holds. Drawings use this to clip details
    // to an outline.
    return [=](double x, double y) { return a(x, y) && b(x, y); };
}

// A polyline of strokes through y = f(x) from x0 to x1.
Shape Curve(double x0, double x1, double halfWidth, std::function<double(double)> f)
{
    // The curve is sampled here, while the pieces are built; the returned shape holds finished
    // strokes and doesn't call f again.
    std::vector<Shape> pieces;
    const int steps = 24;
    for (int i = 0; i < steps; ++i)
    {
        // Each piece ends where the next one starts, as both ends come from the same formula. From
        // 3 to 21 a piece spans 0.75 units. A function that bends sharply within one piece would
        // show corners.
        const double a = x0 + (x1 - x0) * i / steps;
        const double b = x0 + (x1 - x0) * (i + 1) / steps;
        pieces.push_back(Stroke(a, f(a), b, f(b), halfWidth));
    }
    return Union(pieces);
}

Shape FourPointStar(double cx, double cy, double r)
{
    // The waist between two points is 0.22 r off the centre on both axes, so a star of radius 7
    // narrows to 1.54. A larger factor makes the points fatter.
    const double w = r * 0.22;
    return Polygon({{cx, cy - r}, {cx + w, cy - w}, {cx + r, cy}, {cx + w, cy + w}, {cx, cy + r}, {cx - w, cy + w},
                    {cx - r, cy}, {cx - w, cy - w}});
}

const ArtColour White = Rgb(255, 255, 255);
const ArtColour Steel = Rgb(196, 204, 216);
const ArtColour SteelDark = Rgb(86, 96, 112);
const ArtColour Gold = Rgb(255, 214, 110);

void Highlight(IconPlace& p, double cx, double cy, double r)
{
    // The white is only 55% opaque, so it must come after the surface it brightens.
    p.Fill(Disc(cx, cy, r), Rgb(255, 255, 255, 0.55));
}

void Stars(IconPlace& p)
{
    p.Raised(FourPointStar(9, 9, 7), Lit(9, 9, 6, Rgb(255, 252, 230), Rgb(240, 200, 120)));
    p.Raised(FourPointStar(17.5, 15, 4.5), Lit(17.5, 15, 4, Rgb(235, 242, 255), Rgb(150, 180, 240)));
    p.Raised(FourPointStar(8, 18.5, 3), Flat(Rgb(255, 226, 190)));
    p.Fill(Disc(18, 5, 1.1), Rgb(230, 236, 255));
    p.Fill(Disc(9, 9, 1.3), White);
}

void Sun(IconPlace& p)
{
    for (int i = 0; i < 12; ++i)
    {
        const double a = Pi * i / 6;
        // The rays' centre lines start at 7.2, outside the disc's radius of 6, so they stay apart
        // from the body. Even rays reach 11 and odd ones 9.5, which alternates long and short
        // every 30 degrees.
        const double r0 = 7.2;
        const double r1 = i % 2 == 0 ? 11 : 9.5;
        p.Fill(Stroke(12 + r0 * std::cos(a), 12 + r0 * std::sin(a), 12 + r1 * std::cos(a), 12 + r1 * std::sin(a), 0.9),
               Rgb(255, 176, 50));
    }
    p.Raised(Disc(12, 12, 6), Lit(12, 12, 6, Rgb(255, 252, 190), Rgb(244, 128, 24)));
    Highlight(p, 10, 10, 1.5);
}

void Moon(IconPlace& p)
{
    // A second disc, shifted right and up, bites the crescent out of the first.
    const Shape crescent = Without(Disc(12, 12, 8.5), Disc(16.8, 9, 7.2));
    p.Raised(crescent, Lit(10, 12, 8.5, Rgb(246, 246, 238), Rgb(124, 128, 140)));
    // The spots are clipped to the crescent, so one moved over the edge can't paint the
    // background.
    p.Fill(Both(crescent, Union({Disc(6.5, 12.5, 1.4), Disc(9.5, 17.5, 1.1), Disc(6.5, 8, 0.8)})),
           Rgb(110, 114, 126, 0.75));
}

Shape CloudShape(double dx, double dy)
{
    // Three puffs of different size stand on a rounded bar that gives the cloud its flat
    // underside. dx and dy move all four parts together.
    return Union({Disc(8 + dx, 15 + dy, 3.8), Disc(12.5 + dx, 11.5 + dy, 5), Disc(17 + dx, 14.5 + dy, 3.6),
                  RoundedRectangle(5 + dx, 14 + dy, 20 + dx, 18.8 + dy, 2.4)});
}

void Sky(IconPlace& p)
{
    p.Fill(Disc(18, 7, 3.6), Lit(18, 7, 3.6, Rgb(255, 246, 180), Rgb(250, 170, 50)));
    // The blend from 7 to 20 fits the cloud as shifted here: its top is at 11.5 + 1 - 5 = 7.5 and
    // its base at 19.8. A different dy needs different numbers in the paint.
    p.Raised(CloudShape(-1, 1), [](double, double y) { return Mix(White, Rgb(150, 186, 230), (y - 7) / 13); });
    p.Fill(Stroke(6, 20.5, 13, 20.5, 0.5), Rgb(190, 214, 245, 0.8));
}

void Water(IconPlace& p)
{
    for (int i = 0; i < 3; ++i)
    {
        const double row = 7 + 5 * i;
        // The wave number is added as a phase, so the three rows at 7, 12 and 17 don't line up.
        // Dividing by 2.0 keeps the tint in steps of 0, 0.5 and 1; whole-number division would
        // give 0, 0 and 1.
        p.Raised(Curve(3, 21, 1.3, [=](double x) { return row + 1.8 * std::sin((x - 3) * 0.7 + i); }),
                 Flat(Mix(Rgb(170, 226, 255), Rgb(40, 110, 210), i / 2.0)));
    }
}

void Material(IconPlace& p)
{
    p.Raised(Disc(12, 12, 8.5), Lit(12, 12, 8.5, Rgb(255, 170, 130), Rgb(110, 24, 24)));
    // The removed disc is moved up and left, so what remains is a thin crescent of reflected light
    // at the lower right, about 1.3 units thick at its widest, and nothing at the upper left.
    p.Fill(Without(Disc(12, 12, 8.5), Disc(11.2, 11.2, 8.3)), Rgb(255, 210, 190, 0.5));
    p.Fill(Ellipse(9, 8.2, 2.8, 1.8), Rgb(255, 255, 255, 0.8));
}

Shape Peaks()
{
    return Polygon({{2, 20}, {8.5, 8}, {11.5, 13}, {15, 5}, {22, 20}});
}

void Land(IconPlace& p)
{
    // The inner blend turns the rock darker from left to right, and the outer one turns it green
    // towards the foot. Above y = 10 the outer factor is negative, down to -0.5 at the higher
    // peak.
    p.Raised(Peaks(), [](double x, double y) {
        return Mix(Mix(Rgb(170, 150, 120), Rgb(90, 80, 70), (x - 2) / 20), Rgb(70, 120, 60), (y - 10) / 10);
    });
    // The caps start at the same tips as Peaks, (15, 5) and (8.5, 8). Moving a peak there means
    // moving its snow here.
    const Shape snow = Union({Polygon({{15, 5}, {17.6, 10.3}, {16, 9.4}, {14.6, 10.6}, {13, 9.2}}),
                              Polygon({{8.5, 8}, {10.2, 10.9}, {8.6, 10.2}, {7.2, 10.6}})});
    p.Fill(snow, Rgb(250, 252, 255));
    p.Fill(Rectangle(2, 19, 22, 20.5), Rgb(60, 110, 50));
}

void Texture(IconPlace& p)
{
    p.Raised(RoundedRectangle(3.5, 3.5, 20.5, 20.5, 2), Flat(Rgb(30, 26, 22)));
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 4; ++col)
        {
            const double x = 4.5 + 4 * col;
            const double y = 4.5 + 4 * row;
            // Neighbouring tiles differ because the sum of row and column changes by one: row 1,
            // column 2 gives 3 and is dark, row 1, column 3 gives 4 and is light.
            const bool dark = (row + col) % 2 == 1;
            // Each tile gets its own light centre, so it looks slightly domed instead of sharing
            // one shade across the board.
            p.Fill(Rectangle(x, y, x + 4, y + 4),
                   Lit(x + 2, y + 2, 3, dark ? Rgb(170, 120, 76) : Rgb(236, 206, 150),
                       dark ? Rgb(100, 66, 40) : Rgb(180, 140, 90)));
        }
    p.Fill(Rectangle(4.5, 4.5, 19.5, 5.3), Rgb(255, 255, 255, 0.3));
}

void Gear(IconPlace& p, double cx, double cy, double r)
{
    std::vector<Shape> teeth;
    for (int i = 0; i < 8; ++i)
    {
        const double a = Pi * i / 4;
        // Teeth begin at 0.6 r, under the body disc of 0.74 r added below, so their inner ends
        // don't show. They also stay clear of the hole: at r = 9 they start at 5.4 while the hole
        // ends at 2.7.
        teeth.push_back(Stroke(cx + r * 0.6 * std::cos(a), cy + r * 0.6 * std::sin(a), cx + r * std::cos(a),
                               cy + r * std::sin(a), r * 0.2));
    }
    teeth.push_back(Disc(cx, cy, r * 0.74));
    // The hole is cut from the finished union; cutting it from the body alone would let any tooth
    // that reached inwards fill it again.
    p.Raised(Without(Union(teeth), Disc(cx, cy, r * 0.3)), Lit(cx, cy, r, Steel, SteelDark));
}

void Default(IconPlace& p)
{
    Gear(p, 12, 12, 9);
}

void Distribution(IconPlace& p)
{
    p.Fill(Ellipse(12, 16.5, 10, 4.5), Rgb(90, 140, 70, 0.8));
    // Each entry is the middle of a tree's foot and its size. The tree stands 4 sizes tall and 1.6
    // sizes wide to each side, so {6, 15, 1.6} has its tip at y = 8.6 and its foot from 3.44 to
    // 8.56.
    const double dots[][3] = {{6, 15, 1.6}, {10, 18, 1.3}, {14, 14.5, 1.8}, {17.5, 17.5, 1.4}, {9, 13, 1.1},
                              {18, 14, 1.0}, {13, 19.3, 1.0}};
    for (const auto& d : dots)
    {
        p.Raised(Polygon({{d[0], d[1] - d[2] * 4}, {d[0] + d[2] * 1.6, d[1]}, {d[0] - d[2] * 1.6, d[1]}}),
                 Lit(d[0], d[1] - d[2] * 2, d[2] * 2, Rgb(160, 220, 110), Rgb(40, 100, 40)));
    }
}

void Sphere(IconPlace& p)
{
    p.Raised(Disc(12, 12, 8.5), Lit(12, 12, 8.5, Rgb(200, 220, 250), Rgb(40, 60, 110)));
    Highlight(p, 9, 8.5, 2);
}

void Cylinder(IconPlace& p)
{
    // The lower ellipse rounds off the straight bottom of the body. The lid is filled afterwards,
    // hiding the body's flat upper edge.
    p.Raised(Union({Rectangle(6, 6, 18, 18), Ellipse(12, 18, 6, 2.5)}),
             Across(Rgb(120, 140, 180), Rgb(200, 220, 250), Rgb(50, 66, 110), 6, 18));
    p.Fill(Ellipse(12, 6, 6, 2.5), Lit(12, 6, 6, Rgb(230, 240, 255), Rgb(140, 160, 200)));
}

void Box(IconPlace& p)
{
    const Shape top = Polygon({{12, 3.5}, {20, 7.5}, {12, 11.5}, {4, 7.5}});
    const Shape left = Polygon({{4, 7.5}, {12, 11.5}, {12, 21}, {4, 17}});
    const Shape right = Polygon({{12, 11.5}, {20, 7.5}, {20, 17}, {12, 21}});
    // One shadow is cast for all three faces before any is filled. Using Raised for each face
    // would drop a shadow onto the faces already drawn.
    p.Shadow(Union({top, left, right}));
    p.Fill(top, Rgb(214, 226, 246));
    p.Fill(left, Vertical(Rgb(150, 166, 200), Rgb(110, 124, 160), 8, 21));
    p.Fill(right, Vertical(Rgb(96, 110, 146), Rgb(66, 78, 110), 8, 21));
    p.Fill(Union({Stroke(12, 11.5, 12, 21, 0.3), Stroke(4, 7.5, 12, 11.5, 0.3), Stroke(12, 11.5, 20, 7.5, 0.3)}),
           Rgb(255, 255, 255, 0.45));
}

void Cone(IconPlace& p)
{
    p.Raised(Union({Polygon({{12, 3}, {19, 18}, {5, 18}}), Ellipse(12, 18, 7, 2.6)}),
             Across(Rgb(130, 150, 190), Rgb(210, 226, 252), Rgb(50, 66, 110), 5, 19));
    p.Fill(Stroke(12, 3.5, 9.5, 14, 0.5), Rgb(255, 255, 255, 0.35));
}

void Torus(IconPlace& p)
{
    // The hole is centred a little above the ring's middle, which leaves more of the near side
    // visible and tilts the ring towards the viewer.
    const Shape ring = Without(Ellipse(12, 12.5, 10, 6.5), Ellipse(12, 11.8, 4.2, 2.2));
    p.Raised(ring, Lit(12, 12.5, 10, Rgb(206, 224, 252), Rgb(40, 56, 100)));
    // This darkens a crescent along the near side of the hole. At x = 12 it runs from y = 13.5 to
    // 15.2 and has no counterpart on the far side.
    p.Fill(Both(Ellipse(12, 11.8, 6.2, 3.4), Without(Ellipse(12, 12.5, 10, 6.5), Ellipse(12, 10.9, 4.8, 2.6))),
           Rgb(0, 0, 0, 0.25));
    p.Fill(Ellipse(7.5, 9.5, 2.2, 1), Rgb(255, 255, 255, 0.55));
}

void Mesh(IconPlace& p)
{
    const double pts[][2] = {{12, 3}, {4, 9}, {20, 9}, {12, 12}, {5, 18}, {19, 18}, {12, 21}};
    // The outline repeats the six outer points of pts by hand, leaving out the inner point (12,
    // 12). Change both lists together, or the wires leave the solid.
    p.Raised(Polygon({{12, 3}, {20, 9}, {19, 18}, {12, 21}, {5, 18}, {4, 9}}),
             Lit(12, 12, 10, Rgb(150, 200, 170), Rgb(40, 90, 80)));
    // Each pair holds two indices into pts, so the values must stay between 0 and 6.
    const int edges[][2] = {{0, 1}, {0, 2}, {0, 3}, {1, 3}, {2, 3}, {1, 4}, {3, 4}, {2, 5}, {3, 5}, {4, 6},
                            {3, 6}, {5, 6}};
    std::vector<Shape> lines;
    for (const auto& e : edges)
        lines.push_back(Stroke(pts[e[0]][0], pts[e[0]][1], pts[e[1]][0], pts[e[1]][1], 0.45));
    p.Fill(Union(lines), Rgb(220, 255, 236));
    for (const auto& pt : pts)
        p.Fill(Disc(pt[0], pt[1], 1.1), White);
}

void Plane(IconPlace& p)
{
    const Shape sheet = Polygon({{7, 6}, {22, 6}, {17, 18}, {2, 18}});
    p.Raised(sheet, Vertical(Rgb(196, 212, 240), Rgb(100, 116, 150), 6, 18));
    std::vector<Shape> grid;
    for (int i = 1; i < 3; ++i)
    {
        // The lines follow the slant of the sheet, whose foot lies 5 units left of its head. For i
        // = 1 one line runs from (12, 6) to (7, 18) and the other along y = 10 from 5.33 to 20.33.
        const double t = i / 3.0;
        grid.push_back(Stroke(7 + 15 * t, 6, 2 + 15 * t, 18, 0.3));
        grid.push_back(Stroke(7 - 5 * t, 6 + 12 * t, 22 - 5 * t, 6 + 12 * t, 0.3));
    }
    // Clipping to the sheet cuts off the stroke ends that would stick out over its edges.
    p.Fill(Both(sheet, Union(grid)), Rgb(255, 255, 255, 0.5));
}

void Pyramid(IconPlace& p)
{
    const Shape left = Polygon({{12, 3}, {12, 20}, {3, 17}});
    const Shape right = Polygon({{12, 3}, {21, 17}, {12, 20}});
    // As with the box, both faces share one shadow, cast first, so neither darkens the other.
    p.Shadow(Union({left, right}));
    p.Fill(left, Vertical(Rgb(236, 220, 170), Rgb(180, 150, 90), 3, 20));
    p.Fill(right, Vertical(Rgb(150, 120, 70), Rgb(100, 76, 40), 3, 20));
    p.Fill(Stroke(12, 3, 12, 20, 0.35), Rgb(255, 255, 255, 0.45));
}

void FlatDisc(IconPlace& p)
{
    p.Raised(Ellipse(12, 13, 10, 5.5), Lit(12, 13, 10, Rgb(206, 224, 252), Rgb(60, 76, 120)));
    p.Fill(Without(Ellipse(12, 13, 10, 5.5), Ellipse(12, 12.4, 9.4, 5)), Rgb(255, 255, 255, 0.45));
}

void HeightMap(IconPlace& p)
{
    const double heights[4][4] = {{3, 5, 4, 2}, {4, 8, 7, 3}, {2, 6, 9, 4}, {1, 3, 4, 2}};
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 4; ++col)
        {
            // Isometric columns from the back row to the front one.
            const double bx = 12 + (col - row) * 2.4;
            // A step in column moves right and down, a step in row left and down. Going row by row
            // therefore draws each column before the neighbours standing in front of it, which
            // cover its lower part. Another loop order must keep this.
            const double by = 7 + (col + row) * 1.6;
            const double h = heights[row][col];
            // Height raises the cap only, while the foot stays put. Row 2, column 2 has height 9,
            // so by = 13.4 and its cap starts at 4.4.
            const double top = by - h;
            const Shape left = Polygon({{bx - 2.4, top + 1.6}, {bx, top + 3.2}, {bx, by + 5.2}, {bx - 2.4, by + 3.6}});
            const Shape right = Polygon({{bx, top + 3.2}, {bx + 2.4, top + 1.6}, {bx + 2.4, by + 3.6}, {bx, by + 5.2}});
            const Shape cap = Polygon({{bx, top}, {bx + 2.4, top + 1.6}, {bx, top + 3.2}, {bx - 2.4, top + 1.6}});
            // The divisor is the greatest height in the table. A taller entry would push the blend
            // factor above 1.
            const double shade = h / 9.0;
            p.Fill(left, Mix(Rgb(50, 80, 50), Rgb(110, 160, 90), shade));
            p.Fill(right, Mix(Rgb(34, 56, 36), Rgb(76, 116, 64), shade));
            p.Fill(cap, Mix(Rgb(150, 200, 130), Rgb(250, 250, 240), shade));
        }
}

void LightSun(IconPlace& p)
{
    // Parallel rays falling to the lower left, each with its arrow head.
    for (int j = -1; j <= 1; ++j)
    {
        // The offset is added to both x and y, which moves each ray at right angles to its own
        // direction, so the three stay parallel and evenly spaced.
        const double o = 3.4 * j;
        const double sx = 11 + o;
        const double sy = 12 + o;
        const double ex = 5 + o;
        const double ey = 18 + o;
        // The shaft stops one unit short of the end point, beneath the head drawn next, so it
        // doesn't poke through the tip.
        p.Fill(Stroke(sx, sy, ex + 1, ey - 1, 0.7), Rgb(255, 220, 120, 0.9));
        p.Fill(Polygon({{ex - 1.2, ey + 1.2}, {ex - 0.3, ey - 2.6}, {ex + 2.6, ey + 0.3}}), Rgb(255, 220, 120));
    }
    // The disc comes last to cover the upper ends of the rays.
    p.Raised(Disc(16, 8, 5), Lit(16, 8, 5, Rgb(255, 252, 200), Rgb(240, 140, 30)));
    Highlight(p, 14.5, 6.5, 1.2);
}

void LightPoint(IconPlace& p)
{
    for (int i = 0; i < 8; ++i)
    {
        // The extra eighth of Pi turns the rays by 22.5 degrees, so none points straight down
        // through the socket.
        const double a = Pi * i / 4 + Pi / 8;
        p.Fill(Stroke(12 + 8 * std::cos(a), 10 + 8 * std::sin(a), 12 + 10.5 * std::cos(a),
                      10 + 10.5 * std::sin(a), 0.7),
               Rgb(255, 230, 140));
    }
    p.Raised(Union({Disc(12, 10, 5.5), Polygon({{8.5, 13}, {15.5, 13}, {14.2, 17}, {9.8, 17}})}),
             Lit(12, 10, 6, Rgb(255, 255, 220), Rgb(240, 180, 60)));
    p.Fill(RoundedRectangle(9.5, 16.5, 14.5, 20.5, 1), Vertical(Steel, SteelDark, 16.5, 20.5));
    p.Fill(Stroke(9.8, 18.5, 14.2, 18.5, 0.35), Rgb(50, 56, 66));
    Highlight(p, 10.2, 8, 1.4);
}

void LightSpot(IconPlace& p)
{
    // A lamp at the top left throwing a cone of light onto the ground.
    p.Fill(Ellipse(17.5, 19, 5.5, 2.6), Rgb(255, 230, 140, 0.35));
    p.Fill(Polygon({{8.5, 12.5}, {12.5, 8.5}, {22, 17.5}, {14, 21.5}}), [](double x, double y) {
        // The light fades along the diagonal, measured by x + y. The cone's corners run from 21 to
        // 39.5, which takes the opacity from 0.725 down to about 0.26.
        return Rgb(255, 232, 150, 0.75 - 0.5 * std::min(1.0, (x + y - 20) / 20));
    });
    p.Raised(Polygon({{5.1, 0.9}, {0.9, 5.1}, {7.9, 12.1}, {12.1, 7.9}}), Lit(6, 6, 6, Steel, SteelDark));
    p.Fill(Stroke(7.9, 12.1, 12.1, 7.9, 0.8), Rgb(255, 250, 210));
    Highlight(p, 4.5, 4, 1.0);
}

// Scatter areas: an outline on the ground with plants inside.
void ScatterInside(IconPlace& p, const Shape& area)
{
    // The ground is partly transparent, so the button shows through. Callers draw the outline
    // after this, so the plants can't cover it.
    p.Fill(area, Rgb(90, 150, 70, 0.55));
    const double plants[][2] = {{9, 12}, {14, 11}, {11.5, 15.5}, {16, 15}, {7.5, 16}};
    for (const auto& t : plants)
        p.Fill(Both(area, Polygon({{t[0], t[1] - 3.6}, {t[0] + 1.6, t[1] + 0.6}, {t[0] - 1.6, t[1] + 0.6}})),
               Lit(t[0], t[1] - 1.5, 2.5, Rgb(170, 230, 120), Rgb(40, 100, 40)));
}

void SelCylinder(IconPlace& p)
{
    const Shape area = Ellipse(12, 13, 10, 7.5);
    ScatterInside(p, area);
    // Taking away an ellipse one unit smaller on each radius leaves only a ring for the outline.
    p.Fill(Without(area, Ellipse(12, 13, 9, 6.5)), Rgb(255, 220, 110));
}

void SelSquare(IconPlace& p)
{
    const Shape area = Rectangle(3, 5, 21, 20);
    ScatterInside(p, area);
    p.Fill(Without(area, Rectangle(4, 6, 20, 19)), Rgb(255, 220, 110));
}

void SelRivers(IconPlace& p)
{
    p.Fill(RoundedRectangle(3, 3, 21, 21, 3), Vertical(Rgb(120, 176, 90), Rgb(70, 120, 60), 3, 21));
    const auto river = [](double y) { return 12 + 5 * std::sin((y - 3) * 0.33); };
    // The river is tested row by row: a point is water when it lies near enough to the winding
    // centre line. The half width grows from 1.2 at the top to 2.82 at the bottom, so the river
    // seems to come nearer.
    const Shape water = [=](double x, double y) {
        return y > 3 && y < 21 && std::abs(x - river(y)) < 1.2 + (y - 3) * 0.09;
    };
    p.Fill(water, Vertical(Rgb(160, 220, 255), Rgb(40, 110, 210), 3, 21));
    p.Fill(Without(RoundedRectangle(3, 3, 21, 21, 3), RoundedRectangle(4, 4, 20, 20, 2.4)), Rgb(0, 0, 0, 0.35));
}

void Marker(IconPlace& p)
{
    p.Fill(Ellipse(8, 20.5, 4, 1.3), Rgb(0, 0, 0, 0.35));
    p.Raised(Stroke(8, 3.5, 8, 20.5, 0.9), Vertical(Steel, SteelDark, 3, 21));
    p.Raised(Polygon({{8.8, 3.5}, {20, 6.5}, {8.8, 11.5}}), Vertical(Rgb(255, 120, 90), Rgb(190, 30, 30), 3.5, 11.5));
    p.Fill(Disc(8, 3.5, 1.5), Gold);
}

void Time(IconPlace& p)
{
    p.Raised(Disc(12, 12, 9), Lit(12, 12, 9, Steel, SteelDark));
    p.Fill(Disc(12, 12, 7.5), Lit(12, 12, 7.5, Rgb(255, 255, 250), Rgb(200, 204, 214)));
    for (int i = 0; i < 12; ++i)
    {
        const double a = Pi * i / 6;
        // Every third tick is thicker, which marks the quarters. Counting starts on the right, but
        // the quarters fall on the same four places either way.
        p.Fill(Stroke(12 + 5.6 * std::cos(a), 12 + 5.6 * std::sin(a), 12 + 6.8 * std::cos(a), 12 + 6.8 * std::sin(a),
                      i % 3 == 0 ? 0.55 : 0.3),
               Rgb(60, 64, 72));
    }
    p.Fill(Stroke(12, 12, 12, 6.5, 0.7), Rgb(40, 44, 52));
    p.Fill(Stroke(12, 12, 15.5, 13.5, 0.7), Rgb(40, 44, 52));
    p.Fill(Disc(12, 12, 1.1), Rgb(200, 50, 40));
}

void ObjectList(IconPlace& p)
{
    p.Raised(RoundedRectangle(3.5, 3, 20.5, 21, 2), Vertical(Rgb(236, 238, 242), Rgb(190, 194, 202), 3, 21));
    // One colour per row; the loop below reads four of them, so the two counts must change
    // together.
    const ArtColour bullets[] = {Rgb(80, 140, 230), Rgb(230, 150, 50), Rgb(90, 180, 90), Rgb(200, 70, 70)};
    for (int i = 0; i < 4; ++i)
    {
        const double y = 6.5 + 4 * i;
        p.Fill(Disc(7, y, 1.4), bullets[i]);
        p.Fill(RoundedRectangle(10, y - 0.7, 18, y + 0.7, 0.6), Rgb(90, 96, 108));
    }
}

void Camera(IconPlace& p)
{
    p.Raised(Union({RoundedRectangle(2.5, 7, 21.5, 19, 2), RoundedRectangle(7, 4.5, 13, 8, 1)}),
             Vertical(Rgb(120, 126, 138), Rgb(50, 54, 62), 4.5, 19));
    p.Fill(Disc(12, 13, 4.6), Rgb(24, 26, 30));
    p.Fill(Disc(12, 13, 3.5), Lit(12, 13, 3.5, Rgb(120, 170, 230), Rgb(20, 40, 90)));
    Highlight(p, 10.8, 11.8, 1.1);
    p.Fill(RoundedRectangle(16.5, 8.6, 19.5, 10.4, 0.6), Rgb(255, 200, 90));
}

void Log(IconPlace& p)
{
    p.Raised(Union({Polygon({{2.5, 5.5}, {11.5, 7}, {11.5, 20.5}, {2.5, 19}}),
                    Polygon({{12.5, 7}, {21.5, 5.5}, {21.5, 19}, {12.5, 20.5}})}),
             Vertical(Rgb(246, 242, 228), Rgb(206, 198, 176), 5, 21));
    std::vector<Shape> lines;
    for (int i = 0; i < 4; ++i)
    {
        const double y = 10 + 2.6 * i;
        // The text lines slope towards the spine like the page edges, and the right page mirrors
        // the left.
        lines.push_back(Stroke(4.5, y - 0.9, 9.8, y, 0.3));
        lines.push_back(Stroke(14.2, y, 19.5, y - 0.9, 0.3));
    }
    p.Fill(Union(lines), Rgb(110, 100, 90));
    p.Fill(Stroke(12, 7, 12, 20.5, 0.5), Rgb(120, 90, 60));
}

void Movie(IconPlace& p)
{
    const Shape strip = RoundedRectangle(2.5, 4.5, 21.5, 19.5, 1.5);
    p.Raised(strip, Flat(Rgb(36, 38, 44)));
    std::vector<Shape> holes;
    for (int i = 0; i < 5; ++i)
    {
        const double x = 4 + 3.8 * i;
        holes.push_back(RoundedRectangle(x, 5.6, x + 1.8, 7.2, 0.4));
        holes.push_back(RoundedRectangle(x, 16.8, x + 1.8, 18.4, 0.4));
    }
    p.Fill(Union(holes), Rgb(220, 224, 230));
    p.Fill(Rectangle(4, 8.5, 11.2, 15.5), Vertical(Rgb(120, 180, 250), Rgb(60, 130, 70), 8.5, 15.5));
    p.Fill(Rectangle(12.8, 8.5, 20, 15.5), Vertical(Rgb(250, 190, 110), Rgb(120, 70, 60), 8.5, 15.5));
}

void States(IconPlace& p)
{
    const ArtColour tints[] = {Rgb(90, 130, 200), Rgb(110, 170, 120), Rgb(230, 180, 90)};
    for (int i = 0; i < 3; ++i)
    {
        // The stack is drawn from the bottom up, with dy going 10, 5.5, 1, so each layer and its
        // shadow fall on the one below.
        const double dy = 10 - 4.5 * i;
        p.Raised(Polygon({{12, 4 + dy}, {21, 8 + dy}, {12, 12 + dy}, {3, 8 + dy}}),
                 Lit(12, 8 + dy, 8, Mix(tints[i], White, 0.45), tints[i]));
    }
}

void Uplink(IconPlace& p)
{
    for (int i = 0; i < 3; ++i)
    {
        const double y = 18 - 4.3 * i;
        p.Raised(RoundedRectangle(2.5, y - 3, 14.5, y, 1), Vertical(Rgb(200, 206, 216), Rgb(120, 126, 138), y - 3, y));
    }
    p.Raised(Union({Polygon({{18.5, 3.5}, {22.5, 9}, {14.5, 9}}), Rectangle(17.3, 8.5, 19.7, 19.5)}),
             Vertical(Rgb(140, 230, 140), Rgb(40, 140, 60), 3.5, 19.5));
}

void Compass(IconPlace& p)
{
    p.Raised(Disc(12, 12, 9.5), Lit(12, 12, 9.5, Steel, SteelDark));
    p.Fill(Disc(12, 12, 8), Rgb(30, 34, 42));
    p.Fill(Polygon({{12, 4.5}, {14, 12}, {10, 12}}), Rgb(230, 70, 60));
    p.Fill(Polygon({{12, 19.5}, {14, 12}, {10, 12}}), Rgb(230, 232, 236));
    p.Fill(Polygon({{4.5, 12}, {12, 10.8}, {12, 13.2}}), Rgb(140, 146, 156));
    p.Fill(Polygon({{19.5, 12}, {12, 10.8}, {12, 13.2}}), Rgb(140, 146, 156));
    p.Fill(Disc(12, 12, 1.2), Gold);
}

// A dial from the cold to the hot end with its needle: the world's settings.
void Gauges(IconPlace& p)
{
    p.Raised(Disc(12, 13, 9.5), Lit(12, 13, 9.5, Steel, SteelDark));
    p.Fill(Disc(12, 13, 8), Rgb(30, 34, 42));
    for (int i = 0; i <= 8; ++i)
    {
        // With y growing downwards, angles from Pi to 2 Pi run over the upper half from left to
        // right. i = 4 gives 1.5 Pi, the tick pointing straight up.
        const double a = Pi * (1.0 + i / 8.0);
        // Ticks 0 to 3 are green, 4 to 6 yellow and 7 to 8 red.
        const ArtColour tick = i < 4 ? Rgb(120, 220, 130) : i < 7 ? Rgb(250, 210, 90) : Rgb(240, 90, 70);
        p.Fill(Stroke(12 + 5.2 * std::cos(a), 13 + 5.2 * std::sin(a), 12 + 7 * std::cos(a), 13 + 7 * std::sin(a), 0.6),
               tick);
    }
    p.Fill(Stroke(12, 13, 16.5, 7.5, 0.8), Rgb(240, 242, 246));
    p.Fill(Disc(12, 13, 1.6), Gold);
    p.Fill(RoundedRectangle(8.5, 16.5, 15.5, 19, 0.8), Rgb(70, 200, 240));
}

void Primitive(IconPlace& p)
{
    // The box is finished first, so the ball's shadow falls onto it.
    Box(p);
    p.Raised(Disc(16.5, 16, 5), Lit(16.5, 16, 5, Rgb(255, 210, 160), Rgb(170, 80, 30)));
    Highlight(p, 15, 14.5, 1.2);
}

void Landscape(IconPlace& p, double x0, double y0, double x1, double y1)
{
    const Shape inside = Rectangle(x0, y0, x1, y1);
    p.Fill(inside, Vertical(Rgb(110, 170, 240), Rgb(200, 226, 250), y0, y1));
    // The hills are everything below a sine line, clipped to the picture. In Render's frame the
    // line starts at y = 13.5 on the left and peaks at 10.5, which is also where the green blend
    // begins.
    p.Fill(Both(inside, [=](double x, double y) { return y > y1 - 4 - 3 * std::sin((x - x0) * 0.5); }),
           Vertical(Rgb(120, 170, 90), Rgb(60, 110, 50), y0 + 4, y1));
    p.Fill(Disc(x1 - 3.5, y0 + 3, 1.6), Rgb(255, 240, 170));
}

void Render(IconPlace& p)
{
    p.Raised(RoundedRectangle(2.5, 4, 21.5, 20, 1.5), Vertical(Rgb(220, 190, 120), Rgb(140, 100, 50), 4, 20));
    Landscape(p, 5, 6.5, 19, 17.5);
}

// Three nodes of a function graph joined by their links.
void Function(IconPlace& p)
{
    // The links are laid down before the nodes, which then hide their ends.
    p.Fill(Union({Curve(8, 15, 0.6, [](double x) { return 7 + (x - 8) * 0.9; }), Stroke(8, 17, 15, 14, 0.6)}),
           Rgb(250, 210, 110));
    p.Raised(RoundedRectangle(2.5, 4, 9.5, 10, 1.5), Vertical(Rgb(130, 190, 250), Rgb(40, 90, 170), 4, 10));
    p.Raised(RoundedRectangle(2.5, 14, 9.5, 20, 1.5), Vertical(Rgb(160, 230, 140), Rgb(50, 130, 60), 14, 20));
    p.Raised(RoundedRectangle(14.5, 9, 21.5, 16, 1.5), Vertical(Rgb(255, 200, 130), Rgb(190, 100, 30), 9, 16));
}

void GraphNode(IconPlace& p)
{
    p.Raised(RoundedRectangle(5, 4, 19, 20, 2), Vertical(Rgb(130, 190, 250), Rgb(40, 90, 170), 4, 20));
    p.Fill(Rectangle(5.5, 7.5, 18.5, 8.3), Rgb(255, 255, 255, 0.45));
    for (const double y : {11.0, 16.0})
        p.Fill(Disc(5, y, 1.7), Gold);
    p.Fill(Disc(19, 13.5, 1.7), Rgb(140, 230, 140));
}

void BasisFunction(IconPlace& p)
{
    p.Raised(RoundedRectangle(2.5, 3.5, 21.5, 20.5, 2), Flat(Rgb(30, 34, 42)));
    // The amplitudes add up to 5.6, so the curve stays between 6.4 and 17.6, inside the panel,
    // whatever the phases.
    const auto noise = [](double x) {
        return 12 + 3.2 * std::sin(x * 0.9) + 1.6 * std::sin(x * 2.3 + 1) + 0.8 * std::sin(x * 4.7 + 2);
    };
    p.Fill(Curve(4, 20, 0.75, noise), Rgb(140, 230, 255));
    p.Fill(Stroke(4, 17.5, 20, 17.5, 0.25), Rgb(120, 130, 150));
}

void TerrainExport(IconPlace& p)
{
    p.Raised(Polygon({{2, 19}, {7, 9}, {10, 13}, {13, 7}, {18, 19}}),
             Vertical(Rgb(200, 180, 150), Rgb(80, 110, 60), 7, 19));
    p.Raised(Union({Rectangle(12, 12.2, 18, 14.8), Polygon({{17, 9}, {22.5, 13.5}, {17, 18}})}),
             Vertical(Rgb(140, 230, 140), Rgb(40, 140, 60), 9, 18));
}

void RenderSettings(IconPlace& p)
{
    for (int i = 0; i < 3; ++i)
    {
        const double y = 6 + 6 * i;
        // The remainder gives 0, 1 and 2 for the three rows, placing the knobs at 7, 12 and 17.
        const double knob = 7 + 5 * ((i * 7) % 3);
        p.Fill(RoundedRectangle(3, y - 1, 21, y + 1, 1), Rgb(24, 26, 30));
        p.Raised(RoundedRectangle(knob - 2, y - 3, knob + 2, y + 3, 1), Vertical(Steel, SteelDark, y - 3, y + 3));
    }
}

const std::map<std::string, void (*)(IconPlace&)>& Drawings()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. Entries must be functions taking just an IconPlace; Gear and Landscape need more
    // arguments and are reached through Default and Render. If a key appears twice, the map keeps
    // the first.
    static const std::map<std::string, void (*)(IconPlace&)> drawings = {
        {"stars", Stars},
        {"sun", Sun},
        {"moon", Moon},
        {"sky", Sky},
        {"water", Water},
        {"material", Material},
        {"land", Land},
        {"texture", Texture},
        {"default", Default},
        {"distrib", Distribution},
        {"sphere", Sphere},
        {"cylinder", Cylinder},
        {"square", Box},
        {"cone", Cone},
        {"torus", Torus},
        {"mesh", Mesh},
        {"plane", Plane},
        {"triangulate", Pyramid},
        {"eplise", FlatDisc},
        {"heightmap", HeightMap},
        {"lightsun", LightSun},
        {"lightpoint", LightPoint},
        {"lightspot", LightSpot},
        {"selcylinder", SelCylinder},
        {"selsquare", SelSquare},
        {"selrivers", SelRivers},
        {"marker", Marker},
        {"time", Time},
        {"objlist", ObjectList},
        {"camera", Camera},
        {"log", Log},
        {"movie", Movie},
        {"stateedt", States},
        {"uplink", Uplink},
        {"navedit", Compass},
        {"gauges", Gauges},
        {"primitive", Primitive},
        {"render", Render},
        {"function", Function},
        {"graph_node", GraphNode},
        {"basis_function", BasisFunction},
        {"terrianexp", TerrainExport},
        {"renderset", RenderSettings},
    };
    return drawings;
}
} // namespace

// scale must not be zero, since Fill and Shadow divide by it. dim runs from 0 for full colour to 1
// for the dull look.
IconPlace::IconPlace(ArtCanvas& art, double x, double y, double scale, double dim)
    : art(art), x(x), y(y), scale(scale), dim(dim)
{
}

void IconPlace::Fill(const ArtCanvas::Shape& inside, const ArtCanvas::Paint& paint)
{
    // The lambdas copy these values, not the object, so they don't depend on this IconPlace.
    const double ox = x;
    const double oy = y;
    const double s = scale;
    const double d = dim;
    // Canvas points are mapped back into icon units before the shape is asked. With x = 10 and
    // scale = 0.5, canvas 16 becomes icon 12, the middle.
    art.Fill([=](double px, double py) { return inside((px - ox) / s, (py - oy) / s); },
             [=](double px, double py) {
                 ArtColour c = paint((px - ox) / s, (py - oy) / s);
                 // The weights add up to 1, so a grey keeps its brightness here. The next line
                 // squeezes it towards the middle: 1 becomes 0.72 and 0 becomes 0.12, with
                 // slightly more blue. Opacity is left alone, so dimming doesn't change how much
                 // shows through.
                 const double grey = 0.3 * c.r + 0.59 * c.g + 0.11 * c.b;
                 const ArtColour dull = {grey * 0.6 + 0.12, grey * 0.6 + 0.12, grey * 0.6 + 0.13, c.a};
                 return Mix(c, dull, d);
             });
}

void IconPlace::Fill(const ArtCanvas::Shape& inside, const ArtColour& colour)
{
    // Going through the other overload gives plain colours the same mapping and dimming.
    Fill(inside, Flat(colour));
}

void IconPlace::Shadow(const ArtCanvas::Shape& inside)
{
    // Dividing by the scale keeps the shadow 0.9 canvas units away at any size: at scale 0.5 the
    // lift is 1.8 icon units, which is 0.9 again on the canvas.
    const double lift = 0.9 / scale;
    const double ox = x;
    const double oy = y;
    const double s = scale;
    // Subtracting the lift from the tested point moves the shape right and down, away from the
    // light. The shadow skips Fill's dimming and grows fainter instead, from 0.4 opacity at dim 0
    // to 0.16 at dim 1.
    art.Fill([=](double px, double py) { return inside((px - ox) / s - lift, (py - oy) / s - lift); },
             Flat(Rgb(0, 0, 0, 0.4 * (1 - dim * 0.6))));
}

void IconPlace::Raised(const ArtCanvas::Shape& inside, const ArtCanvas::Paint& paint)
{
    // The shadow must come first, or it would darken the shape itself.
    Shadow(inside);
    Fill(inside, paint);
}

bool DrawEditIcon(const std::string& subject, IconPlace& place)
{
    const auto& drawings = Drawings();
    // The name must match a key exactly, including case. An unknown one returns false before
    // anything is drawn, so the caller's canvas is unchanged.
    const auto it = drawings.find(subject);
    if (it == drawings.end())
        return false;
    it->second(place);
    return true;
}
