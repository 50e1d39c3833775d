#pragma once

#include "VornUtil/Color.h"
#include "VornUtil/ColorA.h"
#include "VornUtil/Quaternion.h"
#include "VornUtil/Vec2d.h"
#include "VornUtil/Vec3d.h"
#include "VornUtil/Vec4d.h"

#include <string>

// How the program reads and writes the value a tree row shows, without
// knowing the row's class: it casts the row to the interface of the
// parameter's type. Writing through it never reports to any group.
template <class T>
class ValInterface
{
public:
    ValInterface() = default;
    ValInterface(const ValInterface&) = default;
    ValInterface& operator=(const ValInterface&) = default;
    virtual ~ValInterface() = default;

    virtual void GetValue(T& out) = 0;
    virtual void SetValue(T value) = 0;
};

// One named interface per parameter type, in the parameter type order.
class IntVal : public ValInterface<int>
{
};
class RealVal : public ValInterface<double>
{
};
class Vec2dVal : public ValInterface<Vec2d>
{
};
class Vec3dVal : public ValInterface<Vec3d>
{
};
class Vec4dVal : public ValInterface<Vec4d>
{
};
class QuaternionVal : public ValInterface<Quaternion>
{
};
class ColorVal : public ValInterface<Color>
{
};
class ColorAVal : public ValInterface<ColorA>
{
};
class VornStringVal : public ValInterface<std::string>
{
};
