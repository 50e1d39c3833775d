#pragma once

#include <string>
#include <variant>

#include "VornCore/ParamValue.h"
#include "VornUtil/Converter.h"
#include "VornUtil/PTYPE.h"

class Param;

// A parameter's value from before a change, kept so that the change can be
// submitted as one undo step. The As readers convert it into the type a
// transfer needs, for a parameter that changed its type between the save
// and the transfer.
struct SavedValue
{
    ParamValue value;

    PTYPE Type() const { return static_cast<PTYPE>(value.index()); }
    // Reads the parameter's current value, in its own type, at the core's
    // base context.
    void Save(Param* param);

    template <class T>
    T As() const;
    int AsInt() const { return As<int>(); }
    double AsDouble() const { return As<double>(); }
    Vec2d AsVec2d() const { return As<Vec2d>(); }
    Vec3d AsVec3d() const { return As<Vec3d>(); }
    Vec4d AsVec4d() const { return As<Vec4d>(); }
    Quaternion AsQuaternion() const { return As<Quaternion>(); }
    Color AsColor() const { return As<Color>(); }
    ColorA AsColorA() const { return As<ColorA>(); }
    std::string AsString() const { return As<std::string>(); }
};

namespace saved_value_detail
{
// Just below 255 / 3, so a white colour reads as 254.
constexpr double IntGreyScale = 84.99999999999915;

// The converter's table, but for a colour's grey level as an int: it is
// truncated where the converter rounds.
template <class S, class T>
void Convert(const S& source, T& target)
{
    Converter::convert(source, target);
}
inline void Convert(const Color& source, int& target)
{
    Converter::convert((source.r + source.g + source.b) * IntGreyScale, target);
}
inline void Convert(const ColorA& source, int& target)
{
    Converter::convert((source.r + source.g + source.b) * source.a * IntGreyScale, target);
}
} // namespace saved_value_detail

template <class T>
T SavedValue::As() const
{
    return std::visit(
        [](const auto& source) {
            T target{};
            saved_value_detail::Convert(source, target);
            return target;
        },
        value);
}
