#pragma once

#include <string>

#include "VornUtil/Color.h"
#include "VornUtil/ColorA.h"
#include "VornUtil/PTYPE.h"
#include "VornUtil/Quaternion.h"
#include "VornUtil/Vec2d.h"
#include "VornUtil/Vec3d.h"
#include "VornUtil/Vec4d.h"

class Param;

// A parameter's value from before a change, kept so that the change can be
// submitted as one undo step. Only the slot of `type` is meaningful; the
// As* readers convert it into the type a transfer needs, for a parameter
// that changed its type between the save and the transfer.
struct SavedValue
{
    int intValue = 0;
    double doubleValue = 0.0;
    Vec2d vec2dValue{0.0, 0.0};
    Vec3d vec3dValue{0.0, 0.0, 0.0};
    Vec4d vec4dValue{0.0, 0.0, 0.0, 0.0};
    Quaternion quaternionValue{0.0, 0.0, 0.0, 1.0};
    Color colorValue{0.0, 0.0, 0.0};
    ColorA colorAValue{0.0, 0.0, 0.0, 1.0};
    std::string stringValue;
    PTYPE type = PT_INT;

    // Reads the parameter's current value, in its own type, at the core's
    // base context.
    void Save(Param* param);

    int AsInt() const;
    double AsDouble() const;
    Vec2d AsVec2d() const;
    Vec3d AsVec3d() const;
    Vec4d AsVec4d() const;
    Quaternion AsQuaternion() const;
    Color AsColor() const;
    ColorA AsColorA() const;
    std::string AsString() const;

    // The As* reader of T's type, for code written once for every type.
    void Read(int& out) const { out = AsInt(); }
    void Read(double& out) const { out = AsDouble(); }
    void Read(Vec2d& out) const { out = AsVec2d(); }
    void Read(Vec3d& out) const { out = AsVec3d(); }
    void Read(Vec4d& out) const { out = AsVec4d(); }
    void Read(Quaternion& out) const { out = AsQuaternion(); }
    void Read(Color& out) const { out = AsColor(); }
    void Read(ColorA& out) const { out = AsColorA(); }
    void Read(std::string& out) const { out = AsString(); }
};
