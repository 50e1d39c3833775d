/*
 * Gives lights their defaults: no ray hit, no marker, no cone, and shadow preparation that only
 * asks the callback whether to go on.
 */
#include "VornCore/Light.h"

#include "VornCore/RenderCallback.h"

Light::Light() = default;

Light::~Light() = default;

OTYPE Light::ObjectType() const { return OT_LIGHT; }

int Light::PrepareShadows(FunContext*, RenderCallback* callback)
{
    if (callback == nullptr)
        return 1;
    return callback->KeepGoing() != 0 ? 1 : 0;
}

void Light::EndShadows() {}

bool Light::RayTest(const Vec3d&, const Vec3d&, Vec3d&) const { return false; }

void Light::DrawMarker(const DrawRecord&) const {}

bool Light::SpotCone(Vec3d&, double&) const { return false; }

bool Light::CanCastShadows() const
{
    // Only four zeros mean no shadows: a direction such as (0, 0, -1, 0) still casts.
    const Vec4d p = HomogeneousPosition();
    return p.x != 0.0 || p.y != 0.0 || p.z != 0.0 || p.w != 0.0;
}
