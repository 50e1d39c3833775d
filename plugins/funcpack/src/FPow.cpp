/*
 * Computes the power node's int and text results; the header's templates serve the other types.
 * The int versions read both inputs as doubles, so only the finished power is truncated: 2.5
 * squared gives 6, not 4.
 */
#include "FPow.h"

#include <cmath>

#include "NodeScratch.h"
#include "ValueOps.h"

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

void FPow::Block(int* r, FunContext* b, int nx, int ny)
{
    // The bases need an array of their own, because r holds ints and would lose their fractions.
    Scratch<double> bases(b, nx, ny);
    Scratch<double> exponents(b, nx, ny);
    ReadInputBlock(GetParam(BaseIndex), bases.get(), b, nx, ny);
    ReadInputBlock(GetParam(ExponentIndex), exponents.get(), b, nx, ny);
    const int n = BlockCount(nx, ny);
    for (int i = 0; i < n; ++i)
        r[i] = TruncToInt(std::pow(bases[i], exponents[i]));
}

void FPow::Block(std::string* r, FunContext* b, int nx, int ny) { ReadInputBlock(GetParam(BaseIndex), r, b, nx, ny); }
