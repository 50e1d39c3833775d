/*
 * Draws the preview as a relief seen at a slant. Render projects the far corner of the grid and
 * two constant steps, then walks the grid from far to near, drawing a vertical run of pixels per
 * point so that later columns cover earlier ones. The view direction, kept by the caller, comes
 * from StartDirection and is changed by Drag, which keeps it pointing downwards.
 */
#include "materialeditors/PreviewRelief.h"

#include <algorithm>
#include <cmath>

#include "materialeditors/PreviewPicture.h"
#include "materialeditors/PreviewSample.h"

namespace
{
constexpr int Side = PreviewPicture::Side;
// This is pi / 200, so a drag of 100 pixels turns the view by a quarter turn.
constexpr float RadiansPerPixel = 0.015707963267948967f;

struct V3
{
    float x, y, z;
};

V3 Cross(const V3& a, const V3& b)
{
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

float Dot(const V3& a, const V3& b)
{
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

// A zero vector comes back unchanged, which avoids a division by zero.
V3 Normalised(const V3& v)
{
    const float length = std::sqrt(Dot(v, v));
    return length > 0.0f ? V3{v.x / length, v.y / length, v.z / length} : v;
}

// The screen frame of a view direction: a point of the grid plane lands at
// (R . Q, V . Q) with Q the point without its part along the view.
struct Projection
{
    V3 d, right, up;

    explicit Projection(const V3& view) : d(view)
    {
        right = Cross(d, {0.0f, 0.0f, 1.0f});
        // Looking straight down, the view is parallel to the vertical and the first cross product
        // vanishes. The second axis then serves: for (0, 0, -1) right becomes (1, 0, 0) and up (0,
        // 1, 0).
        if (Dot(right, right) < 1e-10f)
            right = Cross(d, {0.0f, 1.0f, 0.0f});
        up = Normalised(Cross(right, d));
        right = Normalised(right);
    }

    // The grid plane is one unit wide, so multiplying by Side gives pixels from the picture's
    // centre. Seen from straight above, (0.5, 0.5, 0) lands at (75, 75).
    void Screen(const V3& p, float& sx, float& sy) const
    {
        const float along = Dot(p, d);
        const V3 q{p.x - along * d.x, p.y - along * d.y, p.z - along * d.z};
        sx = Dot(right, q) * Side;
        sy = Dot(up, q) * Side;
    }
};

// The colour and height, in pixels, of one grid point's column.
struct Column
{
    unsigned char r, g, b;
    float height;
};
} // namespace

PreviewRelief::Direction PreviewRelief::StartDirection()
{
    const V3 d = Normalised({-1.01f, -1.0f, -0.4f});
    return {d.x, d.y, d.z};
}

void PreviewRelief::Render(PreviewKind kind, const PreviewPicture& picture, const PreviewSample& sample,
                           double zoom, const Direction& view, std::vector<unsigned char>& image)
{
    image.assign(3 * Side * Side, 0);
    const V3 d{view[0], view[1], view[2]};
    const Projection projection(d);
    // The far side is the one the view points towards. The start direction has negative x and y,
    // so its far corner is (-0.5, -0.5) and the walk begins at index 0.
    const bool alongXFar = d.x > 0.0f;
    const bool alongYFar = d.y > 0.0f;
    float cornerX = 0.0f;
    float cornerY = 0.0f;
    projection.Screen({alongXFar ? 0.5f : -0.5f, alongYFar ? 0.5f : -0.5f, 0.0f}, cornerX, cornerY);
    cornerX += 75.0f;
    cornerY += 75.0f;
    float stepXx = 0.0f, stepXy = 0.0f, stepYx = 0.0f, stepYy = 0.0f;
    // The projection is linear, so one grid cell is the same screen offset everywhere and the
    // loops can add steps instead of projecting each point.
    projection.Screen({alongXFar ? -1.0f / Side : 1.0f / Side, 0.0f, 0.0f}, stepXx, stepXy);
    projection.Screen({0.0f, alongYFar ? -1.0f / Side : 1.0f / Side, 0.0f}, stepYx, stepYy);

    const float width = static_cast<float>(sample.width);
    // Pixels per metre of terrain: a width of 100000 gives 0.0015.
    const float k = kind == PreviewKind::Material ? Side / width : Side / (width * static_cast<float>(zoom));
    // Upright columns look shorter as the view steepens: the factor is about 0.963 at the start
    // direction and 0 from straight above.
    const float heightScale = k * std::sqrt(d.x * d.x + d.y * d.y);
    const float root = std::sqrt(1.45f);
    const V3 light{-0.6f / root, -0.3f / root, 1.0f / root};
    const auto value = [&picture](int x, int y) { return picture.pixelValues[x + Side * y]; };

    const auto column = [&](int x, int y) {
        const int i = x + Side * y;
        if (kind != PreviewKind::ValueTexture)
        {
            const unsigned char* pixel = picture.Pixel(x, y);
            // A colour texture has no values to stand on: its relief is flat.
            const float height =
                kind == PreviewKind::Material ? (sample.positions[3 * i + 2] - sample.lowest) * heightScale : 0.0f;
            return Column{pixel[0], pixel[1], pixel[2], height};
        }
        // The slope reads the neighbours at x + 1 and y + 1, so callers must keep both coordinates
        // at Side - 2 or less.
        const float here = value(x, y);
        const float gx = -(value(x + 1, y) - here) * k;
        const float gy = -(value(x, y + 1) - here) * k;
        const V3 n = Normalised({gx, gy, 2.0f});
        const float shade = std::max(0.0f, Dot(n, light));
        // Maps the light to 32..255, so slopes turned away stay dark grey instead of black. Flat
        // ground has shade 0.830, which gives 211, then 184, then 216.
        const auto grey = static_cast<unsigned char>(static_cast<int>(shade * 255.0f) * 7 / 8 + 32);
        return Column{grey, grey, grey, (here - static_cast<float>(picture.coarseMinimum)) * heightScale};
    };

    const auto draw = [&](int x, int y, float sx, float sy) {
        const int c = static_cast<int>(sx + 0.5f);
        // Heights count upwards from the bottom here; taking off 20 lowers the whole relief to
        // leave room for tall columns.
        int base = static_cast<int>(sy + 0.5f) - 20;
        if (c < 0 || c >= Side || base >= Side)
            return;
        const Column look = column(x, y);
        // Infinity and NaN must stop here, as converting them to int is undefined; the clamp below
        // keeps huge finite heights within int range.
        if (!std::isfinite(look.height))
            return;
        const float clampedHeight = std::clamp(look.height, -4.0f * Side, 4.0f * Side);
        int top = base + static_cast<int>(clampedHeight);
        if (top < 0)
            return;
        base = std::max(base, 0);
        top = std::min(top, Side - 1);
        // Flips to rows counted from the top: base 40 and height 30 fill rows 79 to 109. Height 0
        // still draws one pixel, while a drop of a pixel or more draws nothing.
        for (int row = Side - 1 - top; row <= Side - 1 - base; ++row)
        {
            unsigned char* out = &image[3 * (c + Side * row)];
            out[0] = look.r;
            out[1] = look.g;
            out[2] = look.b;
        }
    };

    const int xFirst = alongXFar ? Side - 2 : 0;
    const int xStep = alongXFar ? -1 : 1;
    const int yFirst = alongYFar ? Side - 2 : 0;
    const int yStep = alongYFar ? -1 : 1;
    // The outer loop follows the axis closer to the view direction, so each inner run crosses the
    // view and whole runs go from far to near.
    const bool outerAlongX = std::fabs(d.y) < std::fabs(d.x);
    float outerX = cornerX;
    float outerY = cornerY;
    for (int outer = 0; outer < Side - 1; ++outer)
    {
        float sx = outerX;
        float sy = outerY;
        for (int inner = 0; inner < Side - 1; ++inner)
        {
            const int x = outerAlongX ? xFirst + outer * xStep : xFirst + inner * xStep;
            const int y = outerAlongX ? yFirst + inner * yStep : yFirst + outer * yStep;
            draw(x, y, sx, sy);
            sx += outerAlongX ? stepYx : stepXx;
            sy += outerAlongX ? stepYy : stepXy;
        }
        outerX += outerAlongX ? stepXx : stepYx;
        outerY += outerAlongX ? stepXy : stepYy;
    }
}

void PreviewRelief::Drag(Direction& view, int dx, int dy)
{
    const float a = -static_cast<float>(dx) * RadiansPerPixel;
    const float vx = view[0] * std::cos(a) + view[1] * std::sin(a);
    const float vy = view[1] * std::cos(a) - view[0] * std::sin(a);
    view[0] = vx;
    view[1] = vy;
    const float h = std::sqrt(vx * vx + vy * vy);
    // A vertical view has no heading to tilt along, and dividing by h below would fail.
    if (h <= 1e-10f)
        return;
    const float b = static_cast<float>(dy) * RadiansPerPixel;
    const float z = view[2] * std::cos(b) + h * std::sin(b);
    const float tilted = h * std::cos(b) - view[2] * std::sin(b);
    // A refused tilt leaves the turn in place. From the start direction, dy = 20 would raise z
    // from -0.271 to 0.040 and is refused; dy = -20 gives -0.555 and is taken.
    if (z < 0.0f && tilted > 0.0f)
    {
        view[2] = z;
        view[0] *= tilted / h;
        view[1] *= tilted / h;
    }
}
