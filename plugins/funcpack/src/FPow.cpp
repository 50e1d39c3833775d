#include "FPow.h"

#include <cmath>

#include "NodeScratch.h"
#include "ValueOps.h"

namespace
{
void Raise(double& v, double e) { v = std::pow(v, e); }
template <class T>
void Raise(T& v, double e)
{
    ForEachComponent(v, [e](double& c) { c = std::pow(c, e); });
}
} // namespace

FPow::FPow() : TypedNode(Identity, 2, Inputs)
{
    AddFixedInput(ExponentIndex, "Exponent", DefaultExponent);
}

FPow::~FPow() { AnnounceGoingAway(); }

void FPow::Point(int& r, FunContext* c)
{
    const double base = ReadInput<double>(GetParam(BaseIndex), c);
    const double e = ReadInput<double>(GetParam(ExponentIndex), c);
    r = TruncToInt(std::pow(base, e));
}

void FPow::Point(std::string& r, FunContext* c) { ReadInput(GetParam(BaseIndex), c, r); }

template <class T>
void FPow::Point(T& r, FunContext* c)
{
    ReadInput(GetParam(BaseIndex), c, r);
    Raise(r, ReadInput<double>(GetParam(ExponentIndex), c));
}

void FPow::Block(int* r, FunContext* b, int nx, int ny)
{
    Scratch<double> bases(b, nx, ny);
    Scratch<double> exponents(b, nx, ny);
    ReadInputBlock(GetParam(BaseIndex), bases.get(), b, nx, ny);
    ReadInputBlock(GetParam(ExponentIndex), exponents.get(), b, nx, ny);
    const int n = BlockCount(nx, ny);
    for (int i = 0; i < n; ++i)
        r[i] = TruncToInt(std::pow(bases[i], exponents[i]));
}

void FPow::Block(std::string* r, FunContext* b, int nx, int ny) { ReadInputBlock(GetParam(BaseIndex), r, b, nx, ny); }

template <class T>
void FPow::Block(T* r, FunContext* b, int nx, int ny)
{
    Scratch<double> exponents(b, nx, ny);
    ReadInputBlock(GetParam(BaseIndex), r, b, nx, ny);
    ReadInputBlock(GetParam(ExponentIndex), exponents.get(), b, nx, ny);
    const int n = BlockCount(nx, ny);
    for (int i = 0; i < n; ++i)
        Raise(r[i], exponents[i]);
}

template void FPow::Point(double&, FunContext*);
template void FPow::Point(Vec2d&, FunContext*);
template void FPow::Point(Vec3d&, FunContext*);
template void FPow::Point(Vec4d&, FunContext*);
template void FPow::Point(Quaternion&, FunContext*);
template void FPow::Point(Color&, FunContext*);
template void FPow::Point(ColorA&, FunContext*);
template void FPow::Block(double*, FunContext*, int, int);
template void FPow::Block(Vec2d*, FunContext*, int, int);
template void FPow::Block(Vec3d*, FunContext*, int, int);
template void FPow::Block(Vec4d*, FunContext*, int, int);
template void FPow::Block(Quaternion*, FunContext*, int, int);
template void FPow::Block(Color*, FunContext*, int, int);
template void FPow::Block(ColorA*, FunContext*, int, int);
