#pragma once

#include <cmath>
#include <string>

#include "FuncPlug.h"
#include "NodeScratch.h"
#include "TypedNode.h"
#include "ValueOps.h"

// "Base" raised to the power "Exponent" (the C library's pow with its special
// cases: a negative base with a fractional exponent gives not-a-number, 0^0
// is 1, +0 to a negative power is +infinity), in every component of vectors,
// colours and quaternions; text is the base's. An int result is the power of
// the base's real value truncated toward zero, per point and per block alike.
class FPow : public TypedNode<FPow>
{
public:
    static constexpr NodeIdentity Identity{0x10015, "Power", "Power", MathNodes, 0};
    static constexpr FollowingInput Inputs[] = {{0, "Base"}};
    enum Input
    {
        BaseIndex = 0,
        ExponentIndex = 1
    };
    static constexpr double DefaultExponent = 2.0;

    FPow();
    ~FPow() override;

    void Point(int& r, FunContext* c);
    void Point(std::string& r, FunContext* c);
    template <class T>
    void Point(T& r, FunContext* c);

    void Block(int* r, FunContext* b, int nx, int ny);
    void Block(std::string* r, FunContext* b, int nx, int ny);
    template <class T>
    void Block(T* r, FunContext* b, int nx, int ny);

private:
    static void Raise(double& v, double e) { v = std::pow(v, e); }
    template <class T>
    static void Raise(T& v, double e)
    {
        ForEachComponent(v, [e](double& c) { c = std::pow(c, e); });
    }
};

class FPowPlug final : public FuncPlug<FPow>
{
};

template <class T>
void FPow::Point(T& r, FunContext* c)
{
    ReadInput(GetParam(BaseIndex), c, r);
    Raise(r, ReadInput<double>(GetParam(ExponentIndex), c));
}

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
