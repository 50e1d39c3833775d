// The glyphs of the tool buttons the browse and edit screens share, drawn
// as shapes centred in a button of the given size.
#include "ToolIcons.h"

#include <cmath>

namespace
{
using Shape = ArtCanvas::Shape;

// Scaling each axis by its radius turns the test into one for a unit circle, edge included; both
// radii must be non-zero.
Shape Ellipse(double cx, double cy, double rx, double ry)
{
    return [=](double x, double y) { return std::pow((x - cx) / rx, 2) + std::pow((y - cy) / ry, 2) <= 1.0; };
}

// half is the reach along each axis from the centre, so CloseIcon's 3.5 gives a cross 7 pixels
// across before the stroke's weight.
Shape Cross(double cx, double cy, double half, double weight)
{
    return Any({Stroke(cx - half, cy - half, cx + half, cy + half, weight),
                Stroke(cx - half, cy + half, cx + half, cy - half, weight)});
}

// Both bars are 3 wide with a gap of 3 between them; h changes the height alone.
Shape PauseBars(double cx, double cy, double h)
{
    return Any({RoundedRectangle(cx - 4.5, cy - h / 2, cx - 1.5, cy + h / 2, 0.8),
                RoundedRectangle(cx + 1.5, cy - h / 2, cx + 4.5, cy + h / 2, 0.8)});
}

// A magnifying glass, with a plus inside for zooming in.
Shape LensIcon(double w, double h, bool plus)
{
    // The glass sits left of and above the middle to make up for the handle, which runs out to 6.5
    // pixels down and right of it.
    const double cx = w / 2 - 1.5;
    const double cy = h / 2 - 1;
    const Shape glass = Ring(cx, cy, 3.6, 5);
    const Shape handle = Stroke(cx + 3.8, cy + 3.8, cx + 6.5, cy + 6.5, 1.2);
    const Shape bar = Rectangle(cx - 2.3, cy - 0.6, cx + 2.3, cy + 0.6);
    const Shape upright = Rectangle(cx - 0.6, cy - 2.3, cx + 0.6, cy + 2.3);
    // The bar is in both icons; the upright turns the minus into a plus.
    return [=](double x, double y) { return glass(x, y) || handle(x, y) || bar(x, y) || (plus && upright(x, y)); };
}
} // namespace

// y grows downwards, so a positive rise puts the arms above the tip and the chevron points down. A
// negative rise turns it up, as in QueueMenuIcon.
Shape Chevron(double cx, double tipY, double half, double rise, double weight)
{
    return Any({Stroke(cx - half, tipY - rise, cx, tipY, weight), Stroke(cx, tipY, cx + half, tipY - rise, weight)});
}

// Icons, each drawn into a button of width w and height h.
Shape FolderIcon(double w, double h)
{
    // The folder moves 5 pixels left to make room for the chevron: in a button 40 wide it covers x
    // 8 to 22 and the chevron 28 to 34.
    const double cx = w / 2 - 5;
    const double cy = h / 2;
    const Shape body = RoundedRectangle(cx - 7, cy - 3.5, cx + 7, cy + 5, 1.2);
    const Shape tab = RoundedRectangle(cx - 7, cy - 5.5, cx - 1, cy - 2.5, 1);
    return Any({body, tab, Chevron(w - 9, cy + 2, 3, 3, 0.8)});
}

Shape HelpIcon(double w, double h)
{
    const double cx = w / 2 - 5;
    const double cy = h / 2;
    const Shape ring = Ring(cx, cy, 5.2, 6.6);
    // The hook is a ring about a point 1.6 above the middle without its lower left quarter, which
    // leaves the curve of a question mark. It ends at cy + 1.1, overlapping the top of the stem.
    const Shape hook = [=](double x, double y) {
        const double r = std::hypot(x - cx, y - (cy - 1.6));
        return r >= 1.4 && r <= 2.7 && (y < cy - 1.6 || x > cx);
    };
    const Shape stem = Stroke(cx + 0.2, cy + 0.6, cx + 0.2, cy + 1.6, 0.65);
    const Shape dot = Disc(cx + 0.2, cy + 3.4, 0.8);
    return Any({ring, hook, stem, dot, Chevron(w - 9, cy + 2, 3, 3, 0.8)});
}

// The bar is placed from the bottom edge, not centred in height: in a button 20 high it covers y
// 14 to 16.
Shape MinimiseIcon(double w, double h) { return RoundedRectangle(w / 2 - 5, h - 6, w / 2 + 5, h - 4, 0.8); }

Shape CloseIcon(double w, double h) { return Cross(w / 2, h / 2, 3.5, 0.9); }

Shape WalkIcon(double w, double h)
{
    const double cx = w / 2;
    // All joints are measured down from here, and the lower foot ends 18.5 below; at a height of
    // 24 the figure starts at y 3 and that foot is at 21.5.
    const double top = h / 2 - 9;
    return Any({Disc(cx + 1, top + 2.5, 2.3), Stroke(cx + 0.5, top + 6, cx - 0.5, top + 12, 1.3),
                Stroke(cx - 0.5, top + 12, cx - 4, top + 18, 1.1), Stroke(cx - 0.5, top + 12, cx + 3, top + 15, 1.1),
                Stroke(cx + 3, top + 15, cx + 2.5, top + 18.5, 1.0), Stroke(cx + 0.3, top + 7.5, cx - 4, top + 11, 0.9),
                Stroke(cx + 0.3, top + 7.5, cx + 4, top + 10, 0.9)});
}

Shape FlyIcon(double w, double h)
{
    const double cx = w / 2;
    const double cy = h / 2;
    const Shape body = Stroke(cx - 9, cy, cx + 9, cy, 1.5);
    // One outline runs through both wings. The tips lie behind the roots in x, so the wings sweep
    // back and the nose points right.
    const Shape wings = Polygon({{cx + 1, cy}, {cx - 4, cy - 9}, {cx - 1.5, cy - 9}, {cx + 5, cy}, {cx - 1.5, cy + 9},
                                 {cx - 4, cy + 9}});
    const Shape tail = Polygon({{cx - 6, cy}, {cx - 9.5, cy - 4.5}, {cx - 8, cy - 4.5}, {cx - 4, cy},
                                {cx - 8, cy + 4.5}, {cx - 9.5, cy + 4.5}});
    return Any({body, wings, tail});
}

Shape UFOIcon(double w, double h)
{
    const double cx = w / 2;
    const double cy = h / 2 + 1;
    const Shape saucer = Ellipse(cx, cy, 11, 3.3);
    // The cut at cy - 1 keeps the upper half of the ellipse, so the dome does not bulge through
    // the saucer.
    const Shape dome = [=](double x, double y) { return y <= cy - 1 && Ellipse(cx, cy - 1, 5.2, 5.6)(x, y); };
    // The lights are holes in the saucer through which the button's face shows. They lie below the
    // dome's cut, so the dome does not fill them again.
    const Shape lights = [=](double x, double y) {
        return Disc(cx - 6, cy + 0.3, 1)(x, y) || Disc(cx, cy + 1.2, 1)(x, y) || Disc(cx + 6, cy + 0.3, 1)(x, y);
    };
    return [=](double x, double y) { return (saucer(x, y) && !lights(x, y)) || dome(x, y); };
}

Shape PlayIcon(double w, double h)
{
    // The triangle's centre of mass is about 1.2 left of cx, so moving cx right by 1 brings the
    // weight of the glyph close to the button's middle.
    const double cx = w / 2 + 1;
    const double cy = h / 2;
    return Polygon({{cx - 4.5, cy - 6}, {cx + 5.5, cy}, {cx - 4.5, cy + 6}});
}

Shape PauseIcon(double w, double h) { return PauseBars(w / 2, h / 2, 11); }

Shape SmallPauseIcon(double w, double h) { return PauseBars(w / 2, h / 2, 8); }

Shape CropIcon(double w, double h)
{
    // Four strokes form a square of side 12; at the top left and bottom right corners they run on
    // by 3 pixels, giving the two crossed angles of a crop mark.
    const double cx = w / 2;
    const double cy = h / 2;
    return Any({Stroke(cx - 6, cy - 9, cx - 6, cy + 6, 1.0), Stroke(cx - 9, cy - 6, cx + 6, cy - 6, 1.0),
                Stroke(cx + 6, cy - 6, cx + 6, cy + 9, 1.0), Stroke(cx - 6, cy + 6, cx + 9, cy + 6, 1.0)});
}

Shape CameraIcon(double w, double h)
{
    const double cx = w / 2;
    const double cy = h / 2 + 1;
    const Shape body = RoundedRectangle(cx - 10, cy - 6, cx + 10, cy + 7, 2);
    const Shape hump = RoundedRectangle(cx - 4, cy - 9, cx + 4, cy - 5, 1);
    const Shape lens = Disc(cx, cy + 0.5, 4.6);
    const Shape glass = Disc(cx, cy + 0.5, 2.6);
    const Shape flash = Disc(cx + 6.8, cy - 3.2, 1.0);
    // Lens without glass is a ring between radii 2.6 and 4.6. It is cut out of the body together
    // with the flash, leaving a solid disc in the middle.
    return [=](double x, double y) {
        return ((body(x, y) || hump(x, y)) && !(lens(x, y) && !glass(x, y)) && !flash(x, y));
    };
}

Shape QueueMenuIcon(double w, double h)
{
    const double cx = w / 2 - 3;
    const double cy = h / 2;
    // The rise of -3 points the chevron up, the opposite of the one in RenderMenuIcon.
    return Any({RoundedRectangle(cx - 8, cy - 5, cx + 5, cy - 3, 0.7), RoundedRectangle(cx - 8, cy - 1, cx + 5, cy + 1, 0.7),
                RoundedRectangle(cx - 8, cy + 3, cx + 5, cy + 5, 0.7), Chevron(cx + 10, cy - 3, 3, -3, 0.8)});
}

Shape SaveIcon(double w, double h)
{
    const double cx = w / 2;
    const double cy = h / 2;
    // The arrow's tip ends at cy + 2.5 and the tray's floor lies at cy + 6, so the two stay apart.
    return Any({Stroke(cx, cy - 6, cx, cy + 2, 1.0), Chevron(cx, cy + 2.5, 3.5, 3.5, 1.0),
                Stroke(cx - 7, cy + 2, cx - 7, cy + 6, 0.9), Stroke(cx - 7, cy + 6, cx + 7, cy + 6, 0.9),
                Stroke(cx + 7, cy + 6, cx + 7, cy + 2, 0.9)});
}

Shape CancelIcon(double w, double h)
{
    // The cross reaches about 3.8 along its diagonals, inside the ring's inner radius of 5.3, so a
    // gap remains between them.
    return [=](double x, double y) {
        return Ring(w / 2, h / 2, 5.3, 6.8)(x, y) || Cross(w / 2, h / 2, 2.7, 0.9)(x, y);
    };
}

Shape CancelAllIcon(double w, double h)
{
    // With centres 10 apart and a reach of 3.2, the crosses keep 3.6 pixels between them before
    // the stroke's weight.
    return Any({Cross(w / 2 - 5, h / 2, 3.2, 0.9), Cross(w / 2 + 5, h / 2, 3.2, 0.9)});
}

Shape ZoomInIcon(double w, double h) { return LensIcon(w, h, true); }

Shape ZoomOutIcon(double w, double h) { return LensIcon(w, h, false); }
