/*
 * Passes questions about the planet's shape on to the current geometry object, which
 * SetPlanetGeometry can replace; the context form also fills in the context's surface data.
 */
#include "VornCore/Core.h"
#include "VornCore/PlanetGeometry.h"

double Core::PlanetRadius() const { return geometry->Radius(); }

double Core::SeaLevel() const { return geometry->SeaLevel(); }

double Core::PlanetHeight(const Vec3d& p, double footprint) const { return geometry->Height(p, footprint); }

double Core::PlanetHeight(FunContext* ctx, int)
{
    if (!ctx)
        return PlanetRadius();
    const double h = geometry->Height(ctx->position, ctx->dP);
    // Heights count from the planet's centre: h = 6000100 over a radius of 6000000 gives 100.
    ctx->altitude = h - geometry->Radius();
    ctx->normal = geometry->GroundNormal(ctx->position, ctx->dP);
    ctx->surfacePoint = PlanetGeometry::UpAt(ctx->position) * h;
    return h;
}

double Core::PlanetSlope(const Vec3d& p, double footprint) const { return geometry->Slope(p, footprint); }

Matrix Core::PlanetSpace(const Vec3d& p) const { return geometry->Space(p); }

void Core::SetPlanetGeometry(std::unique_ptr<PlanetGeometry> g)
{
    // A null argument keeps the old geometry, since the other methods dereference it unchecked.
    if (g)
        geometry = std::move(g);
}
