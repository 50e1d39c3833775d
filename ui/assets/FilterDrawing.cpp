/*
 * Clears, copies, flips and overlays filters and draws lines, arcs and circles on them. Where the
 * filters involved expose packed RGB bytes, Clear, Copy and the three-filter Blit work on memory;
 * otherwise they go pixel by pixel through the filter interface. Both Blits take their ranges from
 * ClipBlit, and both flips share one template. Outlines are not clipped here: they count on the
 * target to refuse pixels it does not have.
 */
#include "VornUI/FilterDrawing.h"

#include "VornUI/Filter.h"
#include "VornUI/FilterGeometry.h"
#include "VornUI/ColourBytes.h"
#include "VornUI/FilterMath.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <utility>
#include <vector>

namespace
{
// Negative sizes count as 0, and the product is formed in size_t so that it does not overflow int.
size_t PlainBytes(const Filter& f)
{
    return static_cast<size_t>(std::max(f.GetWidth(), 0)) * std::max(f.GetHeight(), 0) * 3;
}

bool IsEmpty(const Filter& f)
{
    return f.GetWidth() < 1 || f.GetHeight() < 1;
}

// Column and row ranges of a clipped offset blit; false when nothing shows.
struct BlitRange
{
    int i0, i1, j0, j1;  // i in [i0, i1), j in [j0, j1)
};

// The ranges are in source coordinates. A source 30 wide at x 90 on a target 100 wide gives i from
// 0 to 10, and at x -5 it gives 5 to 30. Edges that merely touch, such as x equal to tw, return
// true with an empty range.
bool ClipBlit(int tw, int th, int sw, int sh, int x, int y, BlitRange& r)
{
    if (x > tw || y > th || static_cast<std::int64_t>(x) + sw < 0 ||
        static_cast<std::int64_t>(y) + sh < 0)
        return false;
    // The test above has ruled out x at INT_MIN, so -x cannot overflow.
    r.i0 = std::max(0, -x);
    r.i1 = static_cast<int>(std::min<std::int64_t>(sw, static_cast<std::int64_t>(tw) - x));
    r.j0 = std::max(0, -y);
    r.j1 = static_cast<int>(std::min<std::int64_t>(sh, static_cast<std::int64_t>(th) - y));
    return true;
}

void CopyPerPixel(Filter& target, Filter& source)
{
    const int w = source.GetWidth();
    const int h = source.GetHeight();
    for (int i = 0; i < w; ++i)
        for (int j = 0; j < h; ++j)
        {
            // Starts transparent black for each pixel, so a failed read that leaves c alone does
            // not repeat the previous colour.
            ColorA c(0.0, 0.0, 0.0, 0.0);
            source.ReadPixel(c, i, j);
            target.WritePixel(i, j, c);
        }
}

template <class Place>
bool Flip(Filter& target, Filter& source, Place place)
{
    // Target and source must not share an image: in a row of four, column 0 would overwrite column
    // 3 before that is read.
    const int w = source.GetWidth();
    const int h = source.GetHeight();
    target.Create(w, h);
    for (int i = 0; i < w; ++i)
        for (int j = 0; j < h; ++j)
        {
            ColorA c(0.0, 0.0, 0.0, 0.0);
            source.ReadPixel(c, i, j);
            const std::pair<int, int> at = place(i, j, w, h);
            target.WritePixel(at.first, at.second, c);
        }
    return true;
}
}  // namespace

bool Clear(Filter& target, ColorA colour)
{
    if (unsigned char* data = GetPlainRGBData(&target))
    {
        // Packed RGB has no alpha byte, so colour.a plays no part on this path.
        const unsigned char pattern[3] = {ChannelToByte(colour.r),
                                          ChannelToByte(colour.g),
                                          ChannelToByte(colour.b)};
        const size_t bytes = PlainBytes(target);
        for (size_t k = 0; k < bytes; k += 3)
            std::memcpy(data + k, pattern, 3);
        return true;
    }
    const int w = target.GetWidth();
    const int h = target.GetHeight();
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            target.WritePixel(x, y, colour);
    return true;
}

bool Copy(Filter& target, Filter& source)
{
    // Copying a filter onto itself must stop here, because Create could discard the pixels still
    // to be read.
    if (&target == &source)
        return true;
    const int w = source.GetWidth();
    const int h = source.GetHeight();
    target.Create(w, h);
    // Fetched after Create, which may replace the buffer.
    unsigned char* to = GetPlainRGBData(&target);
    const unsigned char* from = GetPlainRGBData(&source);
    // Create need not deliver the size asked for, so sizes are compared before a block copy that
    // could overrun a smaller buffer.
    if (to && from && target.GetWidth() == w && target.GetHeight() == h)
    {
        std::memmove(to, from, PlainBytes(source));
        return true;
    }
    CopyPerPixel(target, source);
    return true;
}

bool Blit(Filter& target, Filter& source, int x, int y)
{
    BlitRange r;
    // No overlap counts as success, with the target left unchanged.
    if (!ClipBlit(target.GetWidth(), target.GetHeight(), source.GetWidth(), source.GetHeight(), x,
                  y, r))
        return true;
    for (int i = r.i0; i < r.i1; ++i)
        for (int j = r.j0; j < r.j1; ++j)
        {
            ColorA c(0.0, 0.0, 0.0, 0.0);
            // The pixel's own alpha is the blend weight. Up to 0.0005 a pixel is skipped, since it
            // would shift a byte by at most about 0.13.
            if (source.ReadPixel(c, i, j) && c.a > 0.0005)
                target.WritePixelI(x + i, y + j, c, c.a);
        }
    return true;
}

// Puts the background into the target and lays the overlay on it at (x, y). The fast path needs
// all three filters to expose packed RGB; such pixels read as opaque, so copying row spans matches
// what the two-filter Blit would do.
bool Blit(Filter& target, Filter& background, Filter& overlay, int x, int y)
{
    const unsigned char* back = GetPlainRGBData(&background);
    const unsigned char* over = GetPlainRGBData(&overlay);
    if (back && over && IsPlainRGBFilter(&target))
    {
        // Composed aside first: the target may be the background itself.
        const int bw = background.GetWidth();
        const int bh = background.GetHeight();
        const int ow = overlay.GetWidth();
        std::vector<unsigned char> composed(back, back + PlainBytes(background));
        BlitRange r;
        // With x equal to bw the column range is empty, and the row address could lie past the
        // buffer.
        if (ClipBlit(bw, bh, ow, overlay.GetHeight(), x, y, r) && r.i1 > r.i0)
            for (int j = r.j0; j < r.j1; ++j)
                std::memcpy(composed.data() + (static_cast<size_t>(y + j) * bw + x + r.i0) * 3,
                            over + (static_cast<size_t>(j) * ow + r.i0) * 3,
                            static_cast<size_t>(r.i1 - r.i0) * 3);
        target.Create(bw, bh);
        unsigned char* to = GetPlainRGBData(&target);
        if (to && target.GetWidth() == bw && target.GetHeight() == bh)
        {
            std::memcpy(to, composed.data(), composed.size());
            return true;
        }
    }
    // Also reached when Create did not give the target the background's size.
    Copy(target, background);
    return Blit(target, overlay, x, y);
}

bool FlipHoz(Filter& target, Filter& source)
{
    // In a row of width 4, column 0 goes to 3 and column 1 to 2.
    return Flip(target, source, [](int i, int j, int w, int) { return std::make_pair(w - 1 - i, j); });
}

bool FlipVert(Filter& target, Filter& source)
{
    return Flip(target, source, [](int i, int j, int, int h) { return std::make_pair(i, h - 1 - j); });
}

bool DrawLine(Filter& target, int x1, int y1, int x2, int y2, ColorA colour)
{
    if (IsEmpty(target))
        return false;
    // Ordered left to right, so the horizontal loop counts upward and a shallow line already has
    // m1 < m2.
    if (x2 < x1)
    {
        std::swap(x1, x2);
        std::swap(y1, y2);
    }
    if (y1 == y2)
    {
        // The 64-bit counter lets the loop end even when x2 is INT_MAX.
        for (std::int64_t x = x1; x <= x2; ++x)
            target.WritePixel(static_cast<int>(x), y1, colour);
        return true;
    }
    if (x1 == x2)
    {
        for (std::int64_t y = std::min(y1, y2); y <= std::max(y1, y2); ++y)
            target.WritePixel(x1, static_cast<int>(y), colour);
        return true;
    }
    const bool steep = std::llabs(static_cast<std::int64_t>(x2) - x1) <
                       std::llabs(static_cast<std::int64_t>(y2) - y1);
    // (major, minor) of the two ends.
    int m1 = x1, v1 = y1, m2 = x2, v2 = y2;
    // A steep line steps along y, so successive points are never more than one pixel apart on
    // either axis. From (0, 0) to (2, 4), m runs from 0 to 4 and v grows by 0.5, giving (0, 0),
    // (0.5, 1), (1, 2), (1.5, 3), (2, 4).
    if (steep)
    {
        std::swap(m1, v1);
        std::swap(m2, v2);
        if (m1 > m2)
        {
            std::swap(m1, m2);
            std::swap(v1, v2);
        }
    }
    // The divisor cannot be 0, because horizontal and vertical lines have already returned.
    const double step = (static_cast<double>(v2) - v1) / (static_cast<double>(m2) - m1);
    double v = v1;
    for (std::int64_t m = m1; m <= m2; ++m)
    {
        if (steep)
            target.WritePoint(v, static_cast<double>(m), colour);
        else
            target.WritePoint(static_cast<double>(m), v, colour);
        v += step;
    }
    return true;
}

// Draws a quarter ellipse from (x1, y1) to (x2, y2), centred on (x1, y2), so it leaves the first
// end horizontally and reaches the second vertically. Ends sharing a row or column give a straight
// line instead, and that case returns true even on an empty target.
bool DrawArc(Filter& target, int x1, int y1, int x2, int y2, ColorA colour)
{
    if (x1 == x2 || y1 == y2)
    {
        DrawLine(target, x1, y1, x2, y2, colour);
        return true;
    }
    if (IsEmpty(target))
        return false;
    const std::int64_t a = std::llabs(static_cast<std::int64_t>(x2) - x1);
    const std::int64_t b = std::llabs(static_cast<std::int64_t>(y2) - y1);
    const double left = std::min(x1, x2);
    const double top = std::min(y1, y2);
    // The curve is computed for a centre at the box's upper-left corner; mirroring moves that
    // centre to the right or bottom side.
    const bool mirrorX = x2 < x1;
    const bool mirrorY = y2 > y1;
    const std::int64_t a2 = a * a;
    const std::int64_t b2 = b * b;

    // Phase 1 steps x until the slope of the ellipse reaches 1.
    double previousY = 0.0;
    bool first = true;
    std::int64_t n = 0;
    for (std::int64_t i = 0; i <= a; ++i)
    {
        const std::int64_t q = i * i * b2 / a2;
        const double y = std::sqrt(static_cast<double>(b2 - q));
        target.WritePoint(left + static_cast<double>(mirrorX ? a - i : i),
                          top + (mirrorY ? static_cast<double>(b) - y : y), colour);
        // This is the steepness of the ellipse at column i. With a and b both 10 it is about 0.98
        // at i = 7 and 1.33 at i = 8, where the phase ends, before columns become too sparse to
        // leave a closed curve.
        const double slope = (static_cast<double>(i) * b2 / a2) *
                             (1.0 / std::sqrt(b2 - static_cast<double>(i) * i * b2 / a2));
        if (slope >= 1.0)
        {
            // Phase 2 takes over at the rounded height of the last shallow column; in that example
            // 7.14 gives row 7.
            n = first ? 0 : static_cast<std::int64_t>(std::floor(previousY + 0.5));
            break;
        }
        previousY = y;
        first = false;
    }
    // Phase 2 steps y back to the axis.
    for (std::int64_t j = n; j >= 0; --j)
    {
        const std::int64_t q = j * j * a2 / b2;
        const double x = std::sqrt(static_cast<double>(a2 - q));
        target.WritePoint(left + (mirrorX ? static_cast<double>(a) - x : x),
                          top + static_cast<double>(mirrorY ? b - j : j), colour);
    }
    return true;
}

bool DrawCircle(Filter& target, int cx, int cy, int radius, ColorA colour, bool fill)
{
    if (IsEmpty(target) || radius < 0)
        return false;
    // Squared in 64 bits, since a radius above 46340 would overflow int.
    const std::int64_t r2 = static_cast<std::int64_t>(radius) * radius;
    for (int i = 0;; ++i)
    {
        // The exact edge h lies between two rows, which share the colour by closeness. For radius
        // 10 and i = 3, h is about 9.54, so row 10 gets weight 0.54 and row 9 gets 0.46.
        const double h = std::sqrt(static_cast<double>(r2 - static_cast<std::int64_t>(i) * i));
        const int n = static_cast<int>(std::floor(h + 0.5));
        const double f = h - n;
        const int nn = f >= 0.0 ? n + 1 : n - 1;
        const int rows[2] = {n, nn};
        const double weights[2] = {1.0 - std::fabs(f), std::fabs(f)};
        for (int k = 0; k < 2; ++k)
        {
            const int m = rows[k];
            const double w = weights[k];
            // One computed octant serves all eight by changing signs and swapping i with m.
            target.WritePixelI(cx + i, cy + m, colour, w);
            target.WritePixelI(cx + i, cy - m, colour, w);
            target.WritePixelI(cx - i, cy + m, colour, w);
            target.WritePixelI(cx - i, cy - m, colour, w);
            target.WritePixelI(cx + m, cy + i, colour, w);
            target.WritePixelI(cx + m, cy - i, colour, w);
            target.WritePixelI(cx - m, cy + i, colour, w);
            target.WritePixelI(cx - m, cy - i, colour, w);
        }
        // Stops near the diagonal, where the mirrored octants meet; this also keeps i within the
        // radius, so the root's argument does not turn negative.
        if (i + 1 >= n)
            break;
    }
    if (!fill)
        return true;
    // Only the rows and columns the target has can change.
    const int j0 = std::max<std::int64_t>(static_cast<std::int64_t>(cy) - radius, 0);
    const int j1 = std::min<std::int64_t>(static_cast<std::int64_t>(cy) + radius, target.GetHeight() - 1);
    const int k0 = std::max<std::int64_t>(static_cast<std::int64_t>(cx) - radius, 0);
    const int k1 = std::min<std::int64_t>(static_cast<std::int64_t>(cx) + radius, target.GetWidth() - 1);
    for (int j = j0; j <= j1; ++j)
        for (int k = k0; k <= k1; ++k)
        {
            const double dy = static_cast<double>(cy) - j;
            const double dx = static_cast<double>(cx) - k;
            // These full writes replace ring pixels within the radius, while blended ring pixels
            // beyond it remain as a soft edge.
            if (std::sqrt(dy * dy + dx * dx) <= radius)
                target.WritePixel(k, j, colour);
        }
    return true;
}
