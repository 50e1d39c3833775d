/*
 * Builds a vector from four separately evaluated numbers, per point or per block.
 */
#include "FMultiplex.h"

FMultiplex::FMultiplex() : NaturalNode(Identity, 4)
{
    const char* names[] = {"X component", "Y component", "Z component", "W component"};
    for (int i = 0; i < 4; ++i)
        AddFixedInput(i, names[i], 0.0);
}

void FMultiplex::Natural(Vec4d& r, FunContext* c)
{
    for (int i = 0; i < 4; ++i)
        r[i] = ReadInput<double>(GetParam(i), c);
}

void FMultiplex::NaturalBlock(Vec4d* r, FunContext* b, int nx, int ny)
{
    Scratch<double> x(b, nx, ny);
    Scratch<double> y(b, nx, ny);
    Scratch<double> z(b, nx, ny);
    Scratch<double> w(b, nx, ny);
    // The order here must match the input order, since input i is read into parts[i]; the last
    // loop then gathers the four arrays into one vector per point.
    const Scratch<double>* parts[] = {&x, &y, &z, &w};
    for (int i = 0; i < 4; ++i)
        ReadInputBlock(GetParam(i), parts[i]->get(), b, nx, ny);
    const int n = BlockCount(nx, ny);
    for (int i = 0; i < n; ++i)
        r[i] = Vec4d(x[i], y[i], z[i], w[i]);
}
