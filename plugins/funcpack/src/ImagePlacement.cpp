/*
 * Maps points of the plane to image coordinates and applies tiling, flips and rotation to them.
 * ImageCoordinates marks an image without a usable size by not-a-number, which PlaceOnImage then
 * rejects, so the two work as a pair. The rotation travels as enumeration text, which RotationOf
 * turns back into a value.
 */
#include "ImagePlacement.h"

#include <cmath>

#include "VornUtil/EnumStringParser.h"

namespace
{
const char* const RotationItems[] = {"No Rotation", "By 90 Degrees", "By 180 Degrees", "By 270 Degrees"};

double Fold(double t)
{
    // fmod keeps the sign of its argument, so -0.25 stays -0.25 and needs the added 1 to become
    // 0.75.
    t = std::fmod(t, 1.0);
    return t < 0.0 ? t + 1.0 : t;
}

std::string Enumeration(int selection)
{
    EnumStringParser parser;
    for (const char* item : RotationItems)
        parser.Append(item);
    parser.SetSelection(selection);
    return parser.GetEnumString();
}
} // namespace

Vec2d ImageCoordinates(const Vec2d& p, const Vec2d& size, const Vec2d& offset)
{
    const bool laid = size.x != 0.0 && size.y != 0.0 && std::isfinite(size.x) && std::isfinite(size.y);
    if (!laid)
        return Vec2d(NAN, NAN);
    return Vec2d((p.x - offset.x) / size.x, (p.y - offset.y) / size.y);
}

std::string RotationEnumeration() { return Enumeration(0); }

ImageRotation RotationOf(const std::string& enumeration)
{
    // The node's own four texts are recognised without decoding them, which
    // per point would cost more than reading the image.
    static const std::string known[4] = {Enumeration(0), Enumeration(1), Enumeration(2), Enumeration(3)};
    for (int i = 0; i < 4; ++i)
        if (enumeration == known[i])
            return static_cast<ImageRotation>(i);
    EnumStringParser parser;
    try
    {
        parser.Initialize(enumeration);
    }
    catch (const char*)
    {
        // A damaged text from a file: no rotation rather than a failed evaluation.
        return ImageRotation::None;
    }
    const int selection = parser.GetSelection();
    return selection >= 1 && selection <= 3 ? static_cast<ImageRotation>(selection) : ImageRotation::None;
}

bool PlaceOnImage(Vec2d& uv, bool tile, bool flipHorizontal, bool flipVertical, ImageRotation rotation)
{
    // Working copies: the rotations need both old values at once, and uv must stay unchanged when
    // the point is off the image.
    double u = uv.x;
    double v = uv.y;
    if (!std::isfinite(u) || !std::isfinite(v))
        return false;
    if (tile)
    {
        u = Fold(u);
        v = Fold(v);
    }
    else if (!(u >= 0.0 && u <= 1.0 && v >= 0.0 && v <= 1.0))
    {
        return false;
    }
    // The flips come before the rotation, and the order matters: with a quarter turn, flipping
    // afterwards would mirror the other axis.
    if (flipHorizontal)
        u = 1.0 - u;
    if (flipVertical)
        v = 1.0 - v;
    switch (rotation)
    {
    // A quarter turn takes (0.25, 0.5) to (0.5, 0.25). Applied twice it gives (1 - u, 1 - v), the
    // By180 case; By270 undoes it.
    case ImageRotation::By90:
        uv = Vec2d(1.0 - v, u);
        break;
    case ImageRotation::By180:
        uv = Vec2d(1.0 - u, 1.0 - v);
        break;
    case ImageRotation::By270:
        uv = Vec2d(v, 1.0 - u);
        break;
    case ImageRotation::None:
    default:
        uv = Vec2d(u, v);
        break;
    }
    return true;
}
