#include "TerrainTessellator.h"

TerrainTessellator::TerrainTessellator(const PlanetBody& p, const FunContext& b, const TerrainLook& l)
    : planet(p), base(b), look(l)
{
}

bool TerrainTessellator::Build(const RenderView&, double, const std::function<bool()>&, RayEngine&,
                               TerrainSurface& out)
{
    out = TerrainSurface();
    return false;
}

long TerrainTessellator::Triangles() const
{
    return triangles;
}

int TerrainTessellator::Patches() const
{
    return patches;
}
