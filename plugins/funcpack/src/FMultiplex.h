#pragma once

#include "FuncPlug.h"
#include "NaturalNode.h"
#include "ValueOps.h"
#include "VornUtil/Converter.h"

// Four double inputs become the components (x, y, z, w) of a vector. Asked
// for fewer components the node gives the first ones; a number is x.
class FMultiplex : public NaturalNode<FMultiplex, Vec4d>
{
public:
    static constexpr NodeIdentity Identity{0x1001a, "Vector combine", "Vector Combine", Utilities, 0};

    FMultiplex();

    void Natural(Vec4d& r, FunContext* c);
    void NaturalBlock(Vec4d* r, FunContext* b, int nx, int ny);

    static void ToType(const Vec4d& v, int& r) { r = TruncToInt(v.x); }
    static void ToType(const Vec4d& v, double& r) { r = v.x; }
    static void ToType(const Vec4d& v, Vec2d& r) { r = Vec2d(v.x, v.y); }
    static void ToType(const Vec4d& v, Vec3d& r) { r = Vec3d(v.x, v.y, v.z); }
    static void ToType(const Vec4d& v, Color& r) { r = Color(v.x, v.y, v.z); }
    static void ToType(const Vec4d& v, Quaternion& r) { r = Quaternion(v.x, v.y, v.z, v.w); }
    static void ToType(const Vec4d& v, ColorA& r) { r = ColorA(v.x, v.y, v.z, v.w); }
    static void ToType(const Vec4d& v, std::string& r) { Converter::convert(v, r); }
};

class FMultiplexPlug final : public FuncPlug<FMultiplex>
{
};
