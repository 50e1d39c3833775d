/*
 * Picks one component out of a vector, with the vector and the component number both read anew for
 * each point.
 */
#include "FDeMultiplex.h"

#include "ValueOps.h"

FDeMultiplex::FDeMultiplex() : DoubleNode(Identity, 2)
{
    AddFixedInput(VectorIndex, "Vector", Vec4d(0.0));
    SParam<int>* component = AddFixedInput(ComponentIndex, "Component", 0);
    component->minimum = -ComponentLimit;
    component->maximum = ComponentLimit;
}

void FDeMultiplex::Natural(double& r, FunContext* c)
{
    const int component = ReadInput<int>(GetParam(ComponentIndex), c);
    const Vec4d v = ReadInput<Vec4d>(GetParam(VectorIndex), c);
    // The mask keeps the index within 0 to 3 for any int, negative ones included: 5 gives 1 (y)
    // and -2 gives 2 (z).
    r = v[component & 3];
}

void FDeMultiplex::NaturalBlock(double* r, FunContext* b, int nx, int ny)
{
    Scratch<Vec4d> vectors(b, nx, ny);
    Scratch<int> components(b, nx, ny);
    ReadInputBlock(GetParam(VectorIndex), vectors.get(), b, nx, ny);
    ReadInputBlock(GetParam(ComponentIndex), components.get(), b, nx, ny);
    const int n = BlockCount(nx, ny);
    for (int i = 0; i < n; ++i)
        r[i] = vectors[i][components[i] & 3];
}
