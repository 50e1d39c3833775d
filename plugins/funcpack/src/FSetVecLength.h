#pragma once

#include <string>

#include "FuncPlug.h"
#include "NodeScratch.h"
#include "TypedNode.h"
#include "ValueOps.h"

// Scales its type-following "Vector" to the length "Length" (the square root
// of the sum of the squares of every component; r, g, b for a colour, all
// four for a colour with alpha). A zero-length vector has no direction and
// gives zero. Asked for a number or text, the node answers "Length" itself.
class FSetVecLength : public TypedNode<FSetVecLength>
{
public:
    static constexpr NodeIdentity Identity{0x1000e, "Set Vec Length", "Set Vector Length", Utilities, 0};
    static constexpr FollowingInput Inputs[] = {{1, "Vector"}};
    enum Input
    {
        LengthIndex = 0,
        VectorIndex = 1
    };
    static constexpr double DefaultLength = 1.0;
    static constexpr double MaxLength = 1e50;

    FSetVecLength();

    void Point(int& r, FunContext* c);
    void Point(double& r, FunContext* c);
    void Point(std::string& r, FunContext* c);
    template <class T>
    void Point(T& r, FunContext* c);

    void Block(int* r, FunContext* b, int nx, int ny);
    void Block(double* r, FunContext* b, int nx, int ny);
    void Block(std::string* r, FunContext* b, int nx, int ny);
    template <class T>
    void Block(T* r, FunContext* b, int nx, int ny);

private:
    // Measured apart from the largest component where the squares leave the
    // doubles' range, so that tiny and huge vectors keep their direction.
    template <class T>
    static void ScaleTo(T& v, double length)
    {
        const MeasuredLength current = MeasureLength(v);
        if (current.root == 0.0)
        {
            ForEachComponent(v, [](double& c) { c *= 0.0; });
            return;
        }
        ForEachComponent(v, [&current, length](double& c) { c = current.Scaled(c, length); });
    }
};

class FSetVecLengthPlug final : public FuncPlug<FSetVecLength>
{
};

template <class T>
void FSetVecLength::Point(T& r, FunContext* c)
{
    const double length = ReadInput<double>(GetParam(LengthIndex), c);
    ReadInput(GetParam(VectorIndex), c, r);
    ScaleTo(r, length);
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
