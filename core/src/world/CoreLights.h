#pragma once

#include <string>

#include "VornCore/Light.h"
#include "VornCore/PreviewObject.h"

// The core's own light kinds. Parameters are read at the base context.

// A light at infinity (the sun's light): it travels along "Direction".
class DistantLight : public Light
{
public:
    static constexpr unsigned ID = DistantLightID;

    DistantLight();
    unsigned ObjectID() const override;
    std::string TypeName() const override;
    Vec4d HomogeneousPosition() const override;
    Color LightColor() const override;
};

// Light from everywhere: no position, no direction.
class AmbientLight : public Light
{
public:
    static constexpr unsigned ID = AmbientLightID;

    AmbientLight();
    unsigned ObjectID() const override;
    std::string TypeName() const override;
    Vec4d HomogeneousPosition() const override;
    Color LightColor() const override;
};

// A light at the position its placement matrix gives, placed by a click.
class PointLight : public Light, public PendingObject
{
public:
    static constexpr unsigned ID = PointLightID;

    PointLight();
    unsigned ObjectID() const override;
    std::string TypeName() const override;
    Vec4d HomogeneousPosition() const override;
    Color LightColor() const override;
    bool RayTest(const Vec3d& origin, const Vec3d& direction, Vec3d& hit) const override;
    void DrawMarker(const DrawRecord& record) const override;

protected:
    double PlacementFraction() const override;
};

// A point light whose light is a cone along its object's -z (down onto the
// ground where it is placed); parameter 1 "Cone Angle", the half angle in
// degrees (30, 1 to 90).
class SpotLight : public PointLight
{
public:
    static constexpr unsigned ID = SpotLightID;

    SpotLight();
    unsigned ObjectID() const override;
    std::string TypeName() const override;
    bool SpotCone(Vec3d& direction, double& halfAngle) const override;
    void DrawMarker(const DrawRecord& record) const override;
};
