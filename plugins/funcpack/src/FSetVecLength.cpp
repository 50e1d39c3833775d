#include "FSetVecLength.h"

#include "NodeScratch.h"
#include "ValueOps.h"

namespace
{
template <class T>
void ScaleTo(T& v, double length)
{
    const double current = ComponentLength(v);
    const double scale = current == 0.0 ? 0.0 : length / current;
    ForEachComponent(v, [scale](double& c) { c *= scale; });
}
} // namespace

FSetVecLength::FSetVecLength() : TypedNode(Identity, 2, Inputs)
{
    AddFixedInput(LengthIndex, "Length", DefaultLength)->SetRange(0.0, MaxLength);
}

void FSetVecLength::Point(int& r, FunContext* c) { r = TruncToInt(ReadInput<double>(GetParam(LengthIndex), c)); }

void FSetVecLength::Point(double& r, FunContext* c) { ReadInput(GetParam(LengthIndex), c, r); }

void FSetVecLength::Point(std::string& r, FunContext* c) { ReadInput(GetParam(LengthIndex), c, r); }

template <class T>
void FSetVecLength::Point(T& r, FunContext* c)
{
    const double length = ReadInput<double>(GetParam(LengthIndex), c);
    ReadInput(GetParam(VectorIndex), c, r);
    ScaleTo(r, length);
}

// Truncated from the real length, as per point, whatever drives "Length".
void FSetVecLength::Block(int* r, FunContext* b, int nx, int ny)
{
    Scratch<double> lengths(b, nx, ny);
    ReadInputBlock(GetParam(LengthIndex), lengths.get(), b, nx, ny);
    const int n = BlockCount(nx, ny);
    for (int i = 0; i < n; ++i)
        r[i] = TruncToInt(lengths[i]);
}

void FSetVecLength::Block(double* r, FunContext* b, int nx, int ny)
{
    ReadInputBlock(GetParam(LengthIndex), r, b, nx, ny);
}

void FSetVecLength::Block(std::string* r, FunContext* b, int nx, int ny)
{
    ReadInputBlock(GetParam(LengthIndex), r, b, nx, ny);
}

template <class T>
void FSetVecLength::Block(T* r, FunContext* b, int nx, int ny)
{
    Scratch<double> lengths(b, nx, ny);
    ReadInputBlock(GetParam(LengthIndex), lengths.get(), b, nx, ny);
    ReadInputBlock(GetParam(VectorIndex), r, b, nx, ny);
    const int n = BlockCount(nx, ny);
    for (int i = 0; i < n; ++i)
        ScaleTo(r[i], lengths[i]);
}

template void FSetVecLength::Point(Vec2d&, FunContext*);
template void FSetVecLength::Point(Vec3d&, FunContext*);
template void FSetVecLength::Point(Vec4d&, FunContext*);
template void FSetVecLength::Point(Quaternion&, FunContext*);
template void FSetVecLength::Point(Color&, FunContext*);
template void FSetVecLength::Point(ColorA&, FunContext*);
template void FSetVecLength::Block(Vec2d*, FunContext*, int, int);
template void FSetVecLength::Block(Vec3d*, FunContext*, int, int);
template void FSetVecLength::Block(Vec4d*, FunContext*, int, int);
template void FSetVecLength::Block(Quaternion*, FunContext*, int, int);
template void FSetVecLength::Block(Color*, FunContext*, int, int);
template void FSetVecLength::Block(ColorA*, FunContext*, int, int);
