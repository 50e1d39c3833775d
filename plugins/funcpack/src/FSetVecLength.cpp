/*
 * Answers number and text requests with the length input alone, without reading the vector; the
 * header's templates do the scaling for the other types. The length input is made here at
 * construction, while the vector input waits until its type is known.
 */
#include "FSetVecLength.h"

#include "NodeScratch.h"
#include "ValueOps.h"

FSetVecLength::FSetVecLength() : TypedNode(Identity, 2, Inputs)
{
    AddFixedInput(LengthIndex, "Length", DefaultLength)->SetRange(0.0, MaxLength);
}

void FSetVecLength::Point(int& r, FunContext* c) { r = TruncToInt(ReadInput<double>(GetParam(LengthIndex), c)); }

void FSetVecLength::Point(double& r, FunContext* c) { ReadInput(GetParam(LengthIndex), c, r); }

void FSetVecLength::Point(std::string& r, FunContext* c) { ReadInput(GetParam(LengthIndex), c, r); }

// Truncated from the real length, as per point, whatever drives "Length".
void FSetVecLength::Block(int* r, FunContext* b, int nx, int ny)
{
    // The lengths are read as doubles first: a length of 2.9 must reach TruncToInt whole to give
    // 2.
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
