#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

// A small RGBA painting surface for the authored skins: shapes are filled
// with anti-aliased edges (4 x 4 supersampling) by a colour that may vary
// over the surface, composited over what is there. Written as a colour PNG
// and, for images with transparency, a grey PNG of the alpha that image
// scripts apply with "setalphafromgrey".
struct ArtColour
{
    double r = 0.0;
    double g = 0.0;
    double b = 0.0;
    double a = 1.0;
};

// Bytes 0-255 and an opacity 0-1.
ArtColour Rgb(int r, int g, int b, double a = 1.0);
ArtColour Mix(const ArtColour& from, const ArtColour& to, double t);

class ArtCanvas
{
public:
    // True when the point (pixel centres at .5) is inside.
    using Shape = std::function<bool(double x, double y)>;
    using Paint = std::function<ArtColour(double x, double y)>;

    ArtCanvas(int width, int height, ArtColour fill);

    int Width() const { return width; }
    int Height() const { return height; }
    void Fill(const Shape& inside, const Paint& paint);
    void Fill(const Shape& inside, const ArtColour& colour);
    ArtCanvas Transposed() const;
    const ArtColour& Pixel(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
    // Paints another canvas over this one with its top-left corner at (x, y).
    void Place(const ArtCanvas& picture, int x, int y);

    // Both print the path written; false after reporting a failure. A name
    // ending in ".jpg" is written as JPEG, any other as PNG.
    bool WriteColour(const std::string& folder, const std::string& name) const;
    // inverted writes the mask the program blends pictures in with: black
    // where the art is opaque, white where it is clear.
    bool WriteAlpha(const std::string& folder, const std::string& name, bool inverted = false) const;
    // A Windows cursor file with its alpha, hot spot at the top-left pixel.
    bool WriteCursor(const std::string& folder, const std::string& name) const;

private:
    int width;
    int height;
    std::vector<ArtColour> pixels;
};

// Shapes.
double SegmentDistance(double px, double py, double ax, double ay, double bx, double by);
ArtCanvas::Shape Everywhere();
ArtCanvas::Shape Rectangle(double x0, double y0, double x1, double y1);
ArtCanvas::Shape RoundedRectangle(double x0, double y0, double x1, double y1, double radius);
ArtCanvas::Shape Disc(double cx, double cy, double radius);
ArtCanvas::Shape Ring(double cx, double cy, double inner, double outer);
ArtCanvas::Shape Stroke(double ax, double ay, double bx, double by, double halfWidth);
ArtCanvas::Shape Polygon(std::vector<std::pair<double, double>> points);
// A triangle pointing along x: the tip at (tipX, cy), the upright base at
// baseX reaching half above and below cy.
ArtCanvas::Shape Triangle(double tipX, double cy, double baseX, double half);
// Inside where any of the shapes is.
ArtCanvas::Shape Any(std::initializer_list<ArtCanvas::Shape> shapes);
// Inside the outer shape and outside the inner one.
ArtCanvas::Shape Without(ArtCanvas::Shape outer, ArtCanvas::Shape inner);
// The shape moved by (dx, dy).
ArtCanvas::Shape Shifted(ArtCanvas::Shape shape, double dx, double dy);
// The lens of an eye around (cx, cy), half wide and bulge high either side
// of its axis: where two large discs overlap.
ArtCanvas::Shape Lens(double cx, double cy, double half, double bulge);
// A top-to-bottom blend from y0 to y1.
ArtCanvas::Paint Vertical(ArtColour top, ArtColour bottom, double y0, double y1);

// 4 x height on the ground: the groove between a row of buttons, dark then
// light, fading at its ends.
ArtCanvas ButtonGroove(int height, const ArtColour& ground);

// The artificial horizon's face w x h on the ground: bezel, dark glass and
// roll ticks about (cx, cy), an index at the top.
ArtCanvas HorizonFace(int w, int h, double cx, double cy, double radius, const ArtColour& ground);

// Writes the skins of the value controls and instruments into the folder.
bool WriteValueControlArt(const std::string& folder);
// Writes a compass w x 33 as "<prefix>_tape.png" (321 pixels a turn plus
// the window, so it wraps), "<prefix>_shade.png" and "<prefix>_frame.png"
// with their alpha pictures.
bool WriteCompassArt(const std::string& folder, int w, const std::string& prefix);
