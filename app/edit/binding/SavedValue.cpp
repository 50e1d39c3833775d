#include "edit/binding/SavedValue.h"

#include <cmath>

#include "VornCore/Core.h"
#include "VornCore/Param.h"
#include "VornUtil/Converter.h"

namespace
{
// Just below 255 / 3, so a white colour reads as 254.
constexpr double IntGreyScale = 84.99999999999915;
constexpr double DoubleGreyScale = 0.3333333333333;
constexpr double LevelToUnit = 0.00392156862745098;

// Truncation toward zero, with NaN and out-of-range values kept inside int.
int Truncate(double v)
{
    if (std::isnan(v))
        return 0;
    if (v >= 2147483647.0)
        return 2147483647;
    if (v <= -2147483648.0)
        return -2147483647 - 1;
    return static_cast<int>(v);
}

template <class T>
T FromText(const std::string& text)
{
    T value{};
    Converter::convert(text, value);
    return value;
}
} // namespace

void SavedValue::Save(Param* param)
{
    if (!param)
        return;
    FunContext* ctx = GlobalCore() ? GlobalCore()->BaseFunContext() : nullptr;
    type = param->Type();
    switch (type)
    {
    case PT_INT:
        intValue = param->GetInt(ctx);
        break;
    case PT_DOUBLE:
        doubleValue = param->GetDouble(ctx);
        break;
    case PT_VEC2D:
        vec2dValue = param->GetVec2d(ctx);
        break;
    case PT_VEC3D:
        vec3dValue = param->GetVec3d(ctx);
        break;
    case PT_VEC4D:
        vec4dValue = param->GetVec4d(ctx);
        break;
    case PT_QUATERNION:
        quaternionValue = param->GetQuaternion(ctx);
        break;
    case PT_COLOR:
        colorValue = param->GetColor(ctx);
        break;
    case PT_COLORA:
        colorAValue = param->GetColorA(ctx);
        break;
    case PT_STRING:
        stringValue = param->GetString(ctx);
        break;
    }
}

int SavedValue::AsInt() const
{
    switch (type)
    {
    case PT_INT:
        return intValue;
    case PT_DOUBLE:
        return Truncate(doubleValue);
    case PT_VEC2D:
        return Truncate(vec2dValue.x);
    case PT_VEC3D:
        return Truncate(vec3dValue.x);
    case PT_VEC4D:
        return Truncate(vec4dValue.x);
    case PT_QUATERNION:
        return Truncate(quaternionValue.x);
    case PT_COLOR:
        return Truncate((colorValue.r + colorValue.g + colorValue.b) * IntGreyScale);
    case PT_COLORA:
        return Truncate((colorAValue.r + colorAValue.g + colorAValue.b) * colorAValue.a * IntGreyScale);
    case PT_STRING:
        return FromText<int>(stringValue);
    }
    return 0;
}

double SavedValue::AsDouble() const
{
    switch (type)
    {
    case PT_INT:
        return intValue;
    case PT_DOUBLE:
        return doubleValue;
    case PT_VEC2D:
        return vec2dValue.x;
    case PT_VEC3D:
        return vec3dValue.x;
    case PT_VEC4D:
        return vec4dValue.x;
    case PT_QUATERNION:
        return std::asin(quaternionValue.w) * 0.5;
    case PT_COLOR:
        return (colorValue.r + colorValue.g + colorValue.b) * DoubleGreyScale;
    case PT_COLORA:
        return (colorAValue.r + colorAValue.g + colorAValue.b) * DoubleGreyScale * colorAValue.a;
    case PT_STRING:
        return FromText<double>(stringValue);
    }
    return 0.0;
}

Vec2d SavedValue::AsVec2d() const
{
    switch (type)
    {
    case PT_INT:
        return Vec2d(intValue, intValue);
    case PT_DOUBLE:
        return Vec2d(doubleValue, doubleValue);
    case PT_VEC2D:
        return vec2dValue;
    case PT_VEC3D:
        return Vec2d(vec3dValue.x, vec3dValue.y);
    case PT_VEC4D:
        return Vec2d(vec4dValue.x, vec4dValue.y);
    case PT_QUATERNION:
        return Vec2d(quaternionValue.x, quaternionValue.y);
    case PT_COLOR:
        return Vec2d(colorValue.r, colorValue.g);
    case PT_COLORA:
        return Vec2d(colorAValue.r, colorAValue.g);
    case PT_STRING:
        return FromText<Vec2d>(stringValue);
    }
    return Vec2d(0.0, 0.0);
}

Vec3d SavedValue::AsVec3d() const
{
    switch (type)
    {
    case PT_INT:
        return Vec3d(intValue, intValue, intValue);
    case PT_DOUBLE:
        return Vec3d(doubleValue, doubleValue, doubleValue);
    case PT_VEC2D:
        return Vec3d(vec2dValue.x, vec2dValue.y, 0.0);
    case PT_VEC3D:
        return vec3dValue;
    case PT_VEC4D:
        return Vec3d(vec4dValue.x, vec4dValue.y, vec4dValue.z);
    case PT_QUATERNION:
        return Vec3d(quaternionValue.x, quaternionValue.y, quaternionValue.z);
    case PT_COLOR:
        return Vec3d(colorValue.r, colorValue.g, colorValue.b);
    case PT_COLORA:
        return Vec3d(colorAValue.r, colorAValue.g, colorAValue.b);
    case PT_STRING:
        return FromText<Vec3d>(stringValue);
    }
    return Vec3d(0.0, 0.0, 0.0);
}

Vec4d SavedValue::AsVec4d() const
{
    switch (type)
    {
    case PT_INT:
        return Vec4d(intValue, intValue, intValue, intValue);
    case PT_DOUBLE:
        return Vec4d(doubleValue, doubleValue, doubleValue, doubleValue);
    case PT_VEC2D:
        return Vec4d(vec2dValue.x, vec2dValue.y, 0.0, 0.0);
    case PT_VEC3D:
        return Vec4d(vec3dValue.x, vec3dValue.y, vec3dValue.z, 0.0);
    case PT_VEC4D:
        return vec4dValue;
    case PT_QUATERNION:
        return Vec4d(quaternionValue.x, quaternionValue.y, quaternionValue.z, quaternionValue.w);
    case PT_COLOR:
        return Vec4d(colorValue.r, colorValue.g, colorValue.b, 0.0);
    case PT_COLORA:
        return Vec4d(colorAValue.r, colorAValue.g, colorAValue.b, colorAValue.a);
    case PT_STRING:
        return FromText<Vec4d>(stringValue);
    }
    return Vec4d(0.0, 0.0, 0.0, 0.0);
}

Quaternion SavedValue::AsQuaternion() const
{
    switch (type)
    {
    case PT_INT:
        return Quaternion(0.0, 0.0, 0.0, intValue);
    case PT_DOUBLE:
        return Quaternion(0.0, 0.0, 0.0, doubleValue);
    case PT_VEC2D:
        return Quaternion(0.0, 0.0, 0.0, vec2dValue.x);
    case PT_VEC3D:
        return Quaternion(vec3dValue.x, vec3dValue.y, vec3dValue.z, 0.0);
    case PT_VEC4D:
        return Quaternion(vec4dValue.x, vec4dValue.y, vec4dValue.z, vec4dValue.w);
    case PT_QUATERNION:
        return quaternionValue;
    case PT_COLOR:
        return Quaternion(colorValue.r, colorValue.g, colorValue.b, 0.0);
    case PT_COLORA:
        return Quaternion(colorAValue.r, colorAValue.g, colorAValue.b, colorAValue.a);
    case PT_STRING:
        return FromText<Quaternion>(stringValue);
    }
    return Quaternion(0.0, 0.0, 0.0, 1.0);
}

Color SavedValue::AsColor() const
{
    switch (type)
    {
    case PT_INT:
        return Color(intValue * LevelToUnit, intValue * LevelToUnit, intValue * LevelToUnit);
    case PT_DOUBLE:
        return Color(doubleValue, doubleValue, doubleValue);
    case PT_VEC2D:
        return Color(vec2dValue.x, vec2dValue.y, 0.0);
    case PT_VEC3D:
        return Color(vec3dValue.x, vec3dValue.y, vec3dValue.z);
    case PT_VEC4D:
        return Color(vec4dValue.x, vec4dValue.y, vec4dValue.z);
    case PT_QUATERNION:
        return Color(quaternionValue.x, quaternionValue.y, quaternionValue.z);
    case PT_COLOR:
        return colorValue;
    case PT_COLORA:
        return Color(colorAValue.r, colorAValue.g, colorAValue.b);
    case PT_STRING:
        return FromText<Color>(stringValue);
    }
    return Color(0.0, 0.0, 0.0);
}

ColorA SavedValue::AsColorA() const
{
    switch (type)
    {
    case PT_INT:
        return ColorA(intValue * LevelToUnit, intValue * LevelToUnit, intValue * LevelToUnit, 1.0);
    case PT_DOUBLE:
        return ColorA(doubleValue, doubleValue, doubleValue, 1.0);
    case PT_VEC2D:
        return ColorA(vec2dValue.x, vec2dValue.x, vec2dValue.x, vec2dValue.y);
    case PT_VEC3D:
        return ColorA(vec3dValue.x, vec3dValue.y, vec3dValue.z, 1.0);
    case PT_VEC4D:
        return ColorA(vec4dValue.x, vec4dValue.y, vec4dValue.z, vec4dValue.w);
    case PT_QUATERNION:
        return ColorA(quaternionValue.x, quaternionValue.y, quaternionValue.z, quaternionValue.w);
    case PT_COLOR:
        return ColorA(colorValue.r, colorValue.g, colorValue.b, 1.0);
    case PT_COLORA:
        return colorAValue;
    case PT_STRING:
        return FromText<ColorA>(stringValue);
    }
    return ColorA(0.0, 0.0, 0.0, 1.0);
}

std::string SavedValue::AsString() const
{
    std::string text;
    switch (type)
    {
    case PT_INT:
        Converter::convert(intValue, text);
        break;
    case PT_DOUBLE:
        Converter::convert(doubleValue, text);
        break;
    case PT_VEC2D:
        Converter::convert(vec2dValue, text);
        break;
    case PT_VEC3D:
        Converter::convert(vec3dValue, text);
        break;
    case PT_VEC4D:
        Converter::convert(vec4dValue, text);
        break;
    case PT_QUATERNION:
        Converter::convert(quaternionValue, text);
        break;
    case PT_COLOR:
        Converter::convert(colorValue, text);
        break;
    case PT_COLORA:
        Converter::convert(colorAValue, text);
        break;
    case PT_STRING:
        text = stringValue;
        break;
    }
    return text;
}
