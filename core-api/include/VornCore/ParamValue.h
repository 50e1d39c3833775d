#pragma once

#include <string>
#include <variant>

#include "VornUtil/Color.h"
#include "VornUtil/ColorA.h"
#include "VornUtil/Quaternion.h"
#include "VornUtil/Vec2d.h"
#include "VornUtil/Vec3d.h"
#include "VornUtil/Vec4d.h"

class FunContext;
class Param;

// A parameter value of any of the nine types; the index of the type held
// is its PTYPE.
using ParamValue = std::variant<int, double, Vec2d, Vec3d, Vec4d, Quaternion, Color, ColorA, std::string>;

// Param::Set of the value held, which converts it to the parameter's type.
void SetParamValue(Param& param, const ParamValue& value, FunContext* ctx);
