/*
 * Maps each parameter value type to its PTYPE code, its editing widget and a way to spread one
 * number over its components. SParam reads these facts at compile time, so it needs no switch over
 * types. The general template is only declared, which makes an unsupported type fail to compile.
 */
#pragma once

#include <algorithm>
#include <climits>
#include <string>

#include "VornUtil/Color.h"
#include "VornUtil/ColorA.h"
#include "VornUtil/PTYPE.h"
#include "VornUtil/Quaternion.h"
#include "VornUtil/Vec2d.h"
#include "VornUtil/Vec3d.h"
#include "VornUtil/Vec4d.h"
#include "VornUtil/WidgetType.h"

// Per-type facts of the nine parameter value types.
template <class T> struct ValueTraits;

template <> struct ValueTraits<int>
{
    static constexpr PTYPE type = PT_INT;
    static constexpr int widget = WIDGET_THUMBWHEEL;
    static void Spread(double v, int& out)
    {
        // The test v == v fails only for not-a-number, which becomes 0. Clamping comes before the
        // cast because casting an out-of-range double to int is undefined: 3e9 gives 2147483647,
        // and -2.7 is cut to -2.
        out = v == v ? static_cast<int>(std::clamp(v, static_cast<double>(INT_MIN), static_cast<double>(INT_MAX))) : 0;
    }
};
template <> struct ValueTraits<double>
{
    static constexpr PTYPE type = PT_DOUBLE;
    static constexpr int widget = WIDGET_THUMBWHEEL;
    // The bound is taken unchanged, infinities and not-a-number included.
    static void Spread(double v, double& out) { out = v; }
};
template <> struct ValueTraits<Vec2d>
{
    static constexpr PTYPE type = PT_VEC2D;
    static constexpr int widget = WIDGET_EXPANDABLE_TEXT;
    static void Spread(double v, Vec2d& out) { out = Vec2d(v, v); }
};
template <> struct ValueTraits<Vec3d>
{
    static constexpr PTYPE type = PT_VEC3D;
    static constexpr int widget = WIDGET_EXPANDABLE_TEXT;
    static void Spread(double v, Vec3d& out) { out = Vec3d(v, v, v); }
};
template <> struct ValueTraits<Vec4d>
{
    static constexpr PTYPE type = PT_VEC4D;
    static constexpr int widget = WIDGET_EXPANDABLE_TEXT;
    static void Spread(double v, Vec4d& out) { out = Vec4d(v, v, v, v); }
};
template <> struct ValueTraits<Quaternion>
{
    static constexpr PTYPE type = PT_QUATERNION;
    static constexpr int widget = WIDGET_EXPANDABLE_TEXT;
    // The scalar part gets the bound too, so the four components share one range.
    static void Spread(double v, Quaternion& out) { out = Quaternion(v, v, v, v); }
};
template <> struct ValueTraits<Color>
{
    static constexpr PTYPE type = PT_COLOR;
    static constexpr int widget = WIDGET_COLORSWATCH;
    static void Spread(double v, Color& out) { out = Color(v, v, v); }
};
template <> struct ValueTraits<ColorA>
{
    static constexpr PTYPE type = PT_COLORA;
    static constexpr int widget = WIDGET_COLORSWATCH;
    // Alpha is bounded like the colour channels.
    static void Spread(double v, ColorA& out) { out = ColorA(v, v, v, v); }
};
template <> struct ValueTraits<std::string>
{
    static constexpr PTYPE type = PT_STRING;
    static constexpr int widget = WIDGET_TEXTEDIT;
    // Text has no numeric range; bounds are left as they are.
    static void Spread(double, std::string&) {}
};
