#ifndef VORNUTIL_EXTREMEHELPER_H
#define VORNUTIL_EXTREMEHELPER_H

#include <string>

#include "VornUtil/Color.h"
#include "VornUtil/ColorA.h"
#include "VornUtil/Quaternion.h"
#include "VornUtil/Vec2d.h"
#include "VornUtil/Vec3d.h"
#include "VornUtil/Vec4d.h"

// Default ranges of the parameter value kinds and clamping into a range.
class ExtremeHelper
{
public:
    static void GetExtremes(int& minimum, int& maximum);
    static void GetExtremes(double& minimum, double& maximum);
    static void GetExtremes(Vec2d& minimum, Vec2d& maximum);
    static void GetExtremes(Vec3d& minimum, Vec3d& maximum);
    static void GetExtremes(Vec4d& minimum, Vec4d& maximum);
    static void GetExtremes(Quaternion& minimum, Quaternion& maximum);
    static void GetExtremes(Color& minimum, Color& maximum);
    static void GetExtremes(ColorA& minimum, ColorA& maximum);
    // Strings have no range; both are left unchanged.
    static void GetExtremes(std::string& minimum, std::string& maximum);

    // Per component: a value not at least the minimum (NaN included) becomes
    // the minimum, else one above the maximum becomes the maximum. True when
    // any component changed.
    static bool ClampValue(int minimum, int maximum, int& value);
    static bool ClampValue(double minimum, double maximum, double& value);
    static bool ClampValue(Vec2d minimum, Vec2d maximum, Vec2d& value);
    static bool ClampValue(Vec3d minimum, Vec3d maximum, Vec3d& value);
    static bool ClampValue(Color minimum, Color maximum, Color& value);
    static bool ClampValue(Vec4d minimum, Vec4d maximum, Vec4d& value);
    static bool ClampValue(Quaternion minimum, Quaternion maximum, Quaternion& value);
    static bool ClampValue(ColorA minimum, ColorA maximum, ColorA& value);
    // Never changes the value.
    static bool ClampValue(std::string minimum, std::string maximum, std::string& value);
};

#endif
