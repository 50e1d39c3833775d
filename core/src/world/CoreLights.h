#pragma once

#include <string>

#include "VornCore/Light.h"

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

// A light at the position its placement matrix gives.
class PointLight : public Light
{
public:
    static constexpr unsigned ID = PointLightID;

    PointLight();
    unsigned ObjectID() const override;
    std::string TypeName() const override;
    Vec4d HomogeneousPosition() const override;
    Color LightColor() const override;
};
