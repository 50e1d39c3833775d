#pragma once

#include "VornCore/DrawRecord.h"
#include "VornCore/Object.h"
#include "VornUtil/Color.h"
#include "VornUtil/Vec4d.h"

class FunContext;
class RenderCallback;

// A light of the world (object type 4). Every light the world holds is also
// in the core's light list, which the base context carries.
class Light : public Object
{
public:
    Light();
    ~Light() override;

    OTYPE ObjectType() const override;

    // Where the light is, homogeneously: w = 1 for a light at a point (xyz
    // its position), w = 0 for a light at infinity whose xyz is the direction
    // its light travels. A light without position or direction (ambient)
    // answers all zeros.
    virtual Vec4d HomogeneousPosition() const = 0;
    // The light's colour at the base context.
    virtual Color LightColor() const = 0;

    // A light placed in the scene (point, spot) is picked and drawn as a
    // small glowing ball: the unit sphere through its matrix. Lights without
    // a place answer false and draw nothing.
    virtual bool RayTest(const Vec3d& origin, const Vec3d& direction, Vec3d& hit) const;
    virtual void DrawMarker(const DrawRecord& record) const;
    // A spot light's cone: the direction its light travels and the half
    // angle in degrees; false for other lights.
    virtual bool SpotCone(Vec3d& direction, double& halfAngle) const;

    // Shadows are traced by the renderer's rays, so preparing them only
    // checks that the render is still wanted: the callback's KeepGoing
    // answer (1 without a callback). EndShadows has nothing to release.
    int PrepareShadows(FunContext* ctx, RenderCallback* callback);
    void EndShadows();
    // Whether the light casts shadows in renders (default 1).
    int GetShadows() const { return castsShadows; }
    void SetShadows(int on) { castsShadows = on != 0 ? 1 : 0; }
    // Lights with a direction or a position can; ambient light cannot.
    bool CanCastShadows() const;

private:
    int castsShadows = 1;
};

// Plug-in ids of the core's own light kinds.
constexpr unsigned DistantLightID = 0x20004;   // parameter 0 direction towards it (Vec3d), 1 colour
constexpr unsigned AmbientLightID = 0x20005;   // parameter 0 colour
constexpr unsigned PointLightID = 0x20020;     // parameter 0 colour; placed by its matrix
constexpr unsigned SpotLightID = 0x20021;      // parameter 0 colour, 1 cone angle; shines along its -z
