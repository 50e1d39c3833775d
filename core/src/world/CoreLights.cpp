#include "CoreLights.h"

#include "VornCore/Param.h"

namespace
{
const Color White(1.0, 1.0, 1.0);

void AddColour(ParamObj& light, int index, const Color& initial = White)
{
    auto* colour = new SParam<Color>(&light, initial);
    colour->SetName("Color");
    light.SetParam(index, colour);
}

Color ColourAt(const ParamObj& light, int index, FunContext* ctx)
{
    const Param* p = light.GetParam(index);
    return p ? p->GetColor(ctx) : White;
}
} // namespace

DistantLight::DistantLight()
{
    SetNumParams(2);
    auto* direction = new SParam<Vec3d>(this, Vec3d(0.0, 0.0, 1.0));
    direction->SetName("Direction");
    SetParam(0, direction);
    AddColour(*this, 1);
    SetName(TypeName());
}

unsigned DistantLight::ObjectID() const { return ID; }

std::string DistantLight::TypeName() const { return "Distant Light"; }

Vec4d DistantLight::HomogeneousPosition() const
{
    const Param* p = GetParam(0);
    // "Direction" points towards the light; its light travels the other way.
    const Vec3d d = p ? p->GetVec3d(ReadContext()) : Vec3d(0.0, 0.0, 0.0);
    return Vec4d(-d.x, -d.y, -d.z, 0.0);
}

Color DistantLight::LightColor() const { return ColourAt(*this, 1, ReadContext()); }

AmbientLight::AmbientLight()
{
    SetNumParams(1);
    // A dim fill, so the lights at infinity still shade the ground.
    AddColour(*this, 0, Color(0.24, 0.25, 0.30));
    SetName(TypeName());
}

unsigned AmbientLight::ObjectID() const { return ID; }

std::string AmbientLight::TypeName() const { return "Ambient Light"; }

Vec4d AmbientLight::HomogeneousPosition() const { return Vec4d(0.0, 0.0, 0.0, 0.0); }

Color AmbientLight::LightColor() const { return ColourAt(*this, 0, ReadContext()); }

PointLight::PointLight()
{
    SetNumParams(1);
    AddColour(*this, 0);
    SetName(TypeName());
}

unsigned PointLight::ObjectID() const { return ID; }

std::string PointLight::TypeName() const { return "Point Light"; }

Vec4d PointLight::HomogeneousPosition() const
{
    const Vec3d c = Centre();
    return Vec4d(c.x, c.y, c.z, 1.0);
}

Color PointLight::LightColor() const { return ColourAt(*this, 0, ReadContext()); }
