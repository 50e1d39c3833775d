#pragma once

#include <string>

#include "VornUtil/Vec2d.h"

// Where a 2-D point falls on an image laid over the plane with size s and
// offset o: u = (p.x - o.x) / s.x across from the left, v = (p.y - o.y) / s.y
// up from the bottom. A size component of 0 or one that is not finite lays
// the image nowhere: both coordinates are then not-a-number.
Vec2d ImageCoordinates(const Vec2d& p, const Vec2d& size, const Vec2d& offset);

// Rotations of the bitmap colour node, in the order of its enumeration.
enum class ImageRotation : int
{
    None = 0,
    By90 = 1,
    By180 = 2,
    By270 = 3
};

// The enumeration text with the four rotation items, "No Rotation" selected.
std::string RotationEnumeration();
// The selection of an enumeration text; anything but 1 to 3, or a damaged
// text, is no rotation.
ImageRotation RotationOf(const std::string& enumeration);

// The colour node's mapping onto the unit square: with tiling the image
// repeats (u and v folded into [0, 1)); without it a point outside
// [0, 1] x [0, 1] (bounds inside) is off the image. Coordinates that are not
// finite (a size of 0, say) are always off the image. Then the flips and the
// rotation. False when the point is off the image.
bool PlaceOnImage(Vec2d& uv, bool tile, bool flipHorizontal, bool flipVertical, ImageRotation rotation);
