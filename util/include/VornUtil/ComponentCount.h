#ifndef VORNUTIL_COMPONENTCOUNT_H
#define VORNUTIL_COMPONENTCOUNT_H

#include <string>
#include <type_traits>

#include "VornUtil/Color.h"
#include "VornUtil/ColorA.h"
#include "VornUtil/Quaternion.h"
#include "VornUtil/Vec2d.h"
#include "VornUtil/Vec3d.h"
#include "VornUtil/Vec4d.h"

// How many doubles a vector, quaternion or colour holds, read by its
// operator[] (they hold nothing else); 0 for int, double and text.
template <class T>
inline constexpr int ComponentCount =
    std::is_class_v<T> && !std::is_same_v<T, std::string> ? static_cast<int>(sizeof(T) / sizeof(double)) : 0;

static_assert(ComponentCount<Vec2d> == 2 && ComponentCount<Vec3d> == 3 && ComponentCount<Vec4d> == 4 &&
                  ComponentCount<Quaternion> == 4 && ComponentCount<Color> == 3 && ComponentCount<ColorA> == 4,
              "the value classes hold their doubles only");

#endif
