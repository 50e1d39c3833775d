/*
 * Measures sea depth by asking the global core for the ground height at each position, passing the
 * point's dP along as the footprint.
 */
#include "FOceanDepth.h"

#include "ValueOps.h"
#include "VornCore/Core.h"

namespace
{
double Depth(const Vec3d& p, double footprint)
{
    // Without a core there is no planet to ask, so the depth is 0.
    if (!globalCore)
        return 0.0;
    const double sea = globalCore->SeaLevel();
    // With sea level 0, radius 1000 and a PlanetHeight of 990 this is 0 - (990 - 1000) = 10.
    return sea - (globalCore->PlanetHeight(p, footprint) - globalCore->PlanetRadius());
}
} // namespace

FOceanDepth::FOceanDepth() : DoubleNode(Identity, 1) { AddFixedInput(Position, "Position", Vec3d(0.0)); }

void FOceanDepth::Natural(double& r, FunContext* c) { r = Depth(ReadInput<Vec3d>(GetParam(Position), c), c->dP); }

void FOceanDepth::NaturalBlock(double* r, FunContext* b, int nx, int ny)
{
    Scratch<Vec3d> positions(b, nx, ny);
    ReadInputBlock(GetParam(Position), positions.get(), b, nx, ny);
    const int n = BlockCount(nx, ny);
    for (int i = 0; i < n; ++i)
        r[i] = b[i].evaluate ? Depth(positions[i], b[i].dP) : 0.0;
}
