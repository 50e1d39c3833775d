#pragma once

#include "VornUI/ValInterface.h"

#include <string>
#include <utility>

// All nine value interfaces over one stored value per type, for rows that
// show no value (separators, error rows, texture and function buttons): the
// value transfer never needs to treat them specially. The slots are
// independent; nothing is reported or redrawn.
class MUITreeValueStore : public IntVal,
                          public RealVal,
                          public Vec2dVal,
                          public Vec3dVal,
                          public Vec4dVal,
                          public QuaternionVal,
                          public ColorVal,
                          public ColorAVal,
                          public VornStringVal
{
public:
    void GetValue(int& out) override { out = intValue; }
    void SetValue(int value) override { intValue = value; }
    void GetValue(double& out) override { out = realValue; }
    void SetValue(double value) override { realValue = value; }
    void GetValue(Vec2d& out) override { out = vec2Value; }
    void SetValue(Vec2d value) override { vec2Value = value; }
    void GetValue(Vec3d& out) override { out = vec3Value; }
    void SetValue(Vec3d value) override { vec3Value = value; }
    void GetValue(Vec4d& out) override { out = vec4Value; }
    void SetValue(Vec4d value) override { vec4Value = value; }
    void GetValue(Quaternion& out) override { out = quaternionValue; }
    void SetValue(Quaternion value) override { quaternionValue = value; }
    void GetValue(Color& out) override { out = colourValue; }
    void SetValue(Color value) override { colourValue = value; }
    void GetValue(ColorA& out) override { out = colourAValue; }
    void SetValue(ColorA value) override { colourAValue = value; }
    void GetValue(std::string& out) override { out = stringValue; }
    void SetValue(std::string value) override { stringValue = std::move(value); }

private:
    int intValue = 0;
    double realValue = 0.0;
    Vec2d vec2Value{0.0, 0.0};
    Vec3d vec3Value{0.0, 0.0, 0.0};
    Vec4d vec4Value{0.0, 0.0, 0.0, 0.0};
    Quaternion quaternionValue{0.0, 0.0, 0.0, 0.0};
    Color colourValue{0.0, 0.0, 0.0};
    ColorA colourAValue{0.0, 0.0, 0.0, 0.0};
    std::string stringValue;
};
