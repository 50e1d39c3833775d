/*
 * Supplies default bounds per value type and clamps values to given bounds, reporting whether
 * anything changed. The GetExtremes overloads only fill in limits, while the ClampValue overloads
 * pass scalars to ClampOne and multi-part types to ClampComponents, which runs ClampOne on each
 * component. Strings have neither limits nor clamping.
 */
#include "VornUtil/ExtremeHelper.h"

namespace
{
constexpr int intLimit = 715827882;
constexpr double realLimit = 1e50;

// The lower test comes first and is written as "not at least the minimum",
// so a NaN takes the minimum.
template <typename T>
bool ClampOne(T minimum, T maximum, T& value)
{
    // A value equal to a bound counts as unchanged, so the result is true only when value was
    // written.
    if (!(value >= minimum))
    {
        value = minimum;
        return true;
    }
    if (value > maximum)
    {
        value = maximum;
        return true;
    }
    return false;
}

template <typename V>
bool ClampComponents(const V& minimum, const V& maximum, V& value, int count)
{
    bool changed = false;
    for (int i = 0; i < count; ++i)
        changed |= ClampOne(minimum[i], maximum[i], value[i]);
    return changed;
}
} // namespace

void ExtremeHelper::GetExtremes(int& minimum, int& maximum)
{
    minimum = -intLimit;
    maximum = intLimit;
}

void ExtremeHelper::GetExtremes(double& minimum, double& maximum)
{
    minimum = -realLimit;
    maximum = realLimit;
}

void ExtremeHelper::GetExtremes(Vec2d& minimum, Vec2d& maximum)
{
    minimum = Vec2d(-realLimit);
    maximum = Vec2d(realLimit);
}

void ExtremeHelper::GetExtremes(Vec3d& minimum, Vec3d& maximum)
{
    minimum = Vec3d(-realLimit);
    maximum = Vec3d(realLimit);
}

void ExtremeHelper::GetExtremes(Vec4d& minimum, Vec4d& maximum)
{
    minimum = Vec4d(-realLimit);
    maximum = Vec4d(realLimit);
}

void ExtremeHelper::GetExtremes(Quaternion& minimum, Quaternion& maximum)
{
    // Quaternions get bounds of one instead of realLimit.
    minimum = Quaternion(-1.0);
    maximum = Quaternion(1.0);
}

void ExtremeHelper::GetExtremes(Color& minimum, Color& maximum)
{
    // Colours start at zero but may go far above 1, so bright values survive clamping to these
    // limits.
    minimum = Color(0.0);
    maximum = Color(realLimit);
}

void ExtremeHelper::GetExtremes(ColorA& minimum, ColorA& maximum)
{
    minimum = ColorA(0.0, 0.0, 0.0, 0.0);
    maximum = ColorA(realLimit, realLimit, realLimit, realLimit);
}

// Both strings are left as the caller passed them.
void ExtremeHelper::GetExtremes(std::string&, std::string&) {}

bool ExtremeHelper::ClampValue(int minimum, int maximum, int& value) { return ClampOne(minimum, maximum, value); }

bool ExtremeHelper::ClampValue(double minimum, double maximum, double& value)
{
    return ClampOne(minimum, maximum, value);
}

bool ExtremeHelper::ClampValue(Vec2d minimum, Vec2d maximum, Vec2d& value)
{
    return ClampComponents(minimum, maximum, value, 2);
}

bool ExtremeHelper::ClampValue(Vec3d minimum, Vec3d maximum, Vec3d& value)
{
    return ClampComponents(minimum, maximum, value, 3);
}

bool ExtremeHelper::ClampValue(Color minimum, Color maximum, Color& value)
{
    // Color has three components to clamp; ColorA below takes four.
    return ClampComponents(minimum, maximum, value, 3);
}

bool ExtremeHelper::ClampValue(Vec4d minimum, Vec4d maximum, Vec4d& value)
{
    return ClampComponents(minimum, maximum, value, 4);
}

bool ExtremeHelper::ClampValue(Quaternion minimum, Quaternion maximum, Quaternion& value)
{
    return ClampComponents(minimum, maximum, value, 4);
}

bool ExtremeHelper::ClampValue(ColorA minimum, ColorA maximum, ColorA& value)
{
    return ClampComponents(minimum, maximum, value, 4);
}

bool ExtremeHelper::ClampValue(std::string, std::string, std::string&) { return false; }
