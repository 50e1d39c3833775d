#ifndef VORNUTIL_TYPENAMES_H
#define VORNUTIL_TYPENAMES_H

#include <string>

#include "VornUtil/PTYPE.h"

// "int", "double", "Vec2D", "Vec3D", "Vec4D", "Quaternion", "Color", "ColorA",
// "String"; "Unknown" for any other value.
std::string GetTypeName(PTYPE type);

#endif
