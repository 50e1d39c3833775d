#pragma once

#include "VornCore/PlanetGeometry.h"

class Core;
class PlanetBody;

// The planet geometry while the world has a planet body: the body's radius
// and ground, the sea level of the world's ocean (0 without one), slopes and
// normals from the ground's differences.
class PlanetBodyGeometry : public PlanetGeometry
{
public:
    PlanetBodyGeometry(const Core& core, const PlanetBody& body);

    double Radius() const override;
    double SeaLevel() const override;
    double Height(const Vec3d& p, double footprint) const override;
    // The angle between the ground normal and the local vertical, radians.
    double Slope(const Vec3d& p, double footprint) const override;
    Vec3d GroundNormal(const Vec3d& p, double footprint) const override;

private:
    const Core& core;
    const PlanetBody& body;
};
