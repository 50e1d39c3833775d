#include "VornCore/EnvironmentDrawing.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <GL/gl.h>

#include "VornCore/Camera.h"
#include "VornCore/Core.h"
#include "VornCore/Environment.h"
#include "VornCore/Light.h"
#include "VornCore/Param.h"
#include "VornCore/Satellite.h"
#include "VornCore/SkyObject.h"
#include "display/CloudLayerDrawing.h"
#include "display/MoonDrawing.h"
#include "display/RingDrawing.h"
#include "display/SphereCap.h"
#include "display/StarFieldDrawing.h"
#include "render/AtmosphereScattering.h"
#include "display/SunDrawing.h"
#include "scene/ParamFallback.h"

namespace
{
constexpr double StarDistance = 1.0e11;
constexpr double MinFarPlane = 1.0e13;
// Cloud caps reach past the horizon of ground this far below the sea (or
// the radius, without one).
constexpr double GroundMargin = 500.0;

// Where the eye stands against the planet and the scene's depth range,
// for this frame. Anything nearer to the eye than the planet behind it lies
// on the eye's side of the plane through the horizon of the highest ground
// (up . p > horizonPlane); such a moon or ring part is drawn with the scene,
// so the ground in front of it hides it truly, when it fits the scene's depth range.
struct Frame
{
    Vec3d eye;
    double eyeRadius = 0.0;
    Vec3d up{0.0, 0.0, 1.0};
    double planetRadius = 0.0;
    double highest = 0.0;
    bool hasNearSide = false;
    double horizonPlane = 0.0;
    double sceneNear = 1.0;
    double sceneFar = 1.0;
    FunContext* ctx = nullptr;

    Frame(Core& core, const DrawRecord& record)
        : eye(record.eye), eyeRadius(record.eye.Length()), planetRadius(core.PlanetRadius()),
          ctx(core.BaseFunContext())
    {
        if (eyeRadius > 0.0 && std::isfinite(eyeRadius))
            up = eye / eyeRadius;
        highest = planetRadius + std::max(core.HasOcean() ? core.SeaLevel() : 0.0, 0.0);
        hasNearSide = eyeRadius > highest && highest > 0.0;
        horizonPlane = hasNearSide ? highest * highest / eyeRadius : 0.0;
        // The scene's frustum, read back from its projection.
        GLdouble m[16];
        glGetDoublev(GL_PROJECTION_MATRIX, m);
        if (m[10] != 1.0 && m[10] != -1.0)
        {
            sceneNear = m[14] / (m[10] - 1.0);
            sceneFar = m[14] / (m[10] + 1.0);
        }
        if (!(sceneNear > 0.0 && sceneFar > sceneNear))
            hasNearSide = false;
    }

    double MoonRadius(const Satellite& moon) const { return std::max(0.0, DoubleParam(moon, 0, 1.7e6, ctx)); }

    // Wholly nearer than any ground can be, yet outside the scene's depth
    // range: drawn behind the scene first, it must be drawn over it again.
    bool MoonBeforePlanet(const Satellite& moon) const
    {
        const double distance = (moon.Centre() - eye).Length();
        return hasNearSide && !MoonWithScene(moon) && distance + MoonRadius(moon) < eyeRadius - highest;
    }

    bool MoonWithScene(const Satellite& moon) const
    {
        const Vec3d centre = moon.Centre();
        const double r = MoonRadius(moon);
        const double distance = (centre - eye).Length();
        return hasNearSide && centre % up + r > horizonPlane && distance - r >= sceneNear && distance + r <= sceneFar;
    }

    RingDrawing::Ring RingOf(const PRing& ring) const
    {
        return {ring.PlaneNormal(), ring.InnerDistance(), ring.GetDistance(), ColourParam(ring, 1, Color(0.7), ctx)};
    }

    // Only an eye beyond a ring's inner edge can have the ring before the planet.
    bool RingSplit(const PRing& ring) const
    {
        return hasNearSide && eyeRadius > ring.InnerDistance() && eyeRadius + ring.GetDistance() <= sceneFar;
    }

    // Keeps what lies on one side of the horizon plane; origin is where the
    // model-view's origin is in world coordinates.
    void ClipToSide(const Vec3d& origin, bool nearSide) const
    {
        const double s = nearSide ? 1.0 : -1.0;
        const GLdouble plane[4] = {s * up.x, s * up.y, s * up.z, s * (origin % up - horizonPlane)};
        glClipPlane(GL_CLIP_PLANE0, plane);
        glEnable(GL_CLIP_PLANE0);
    }
};

template <class F>
void ForEachVisible(TList<RenderObject*>& list, F&& f)
{
    for (int i = 0; i < list.Count(); ++i)
        if (RenderObject* object = list.GetAt(i); object != nullptr && object->IsVisible())
            f(*object);
}

// The moons drawn with the scene, or those drawn behind it.
void DrawMoons(Core& core, const Frame& frame, const Vec3d& origin, bool withScene, bool wireframe,
               MoonDrawing& drawing)
{
    ForEachVisible(core.FarObjects(), [&](RenderObject& object) {
        if (object.ObjectID() != Moon::ID)
            return;
        const auto& moon = static_cast<const Satellite&>(object);
        if (frame.MoonWithScene(moon) == withScene)
            drawing.Draw(moon.Centre() - origin, frame.MoonRadius(moon), ColourParam(moon, 1, Color(0.7), frame.ctx),
                         wireframe);
    });
}

// The lights of the world as a render lights a cloud with them: every
// ambient light, each distant light as much as the air lets through to the
// cloud (a sun already under the eye's horizon but not under the cloud's
// lights it; all of it without air), each point light whose cone holds it.
class VeilLights
{
public:
    VeilLights(TList<Light*>& lights, const AtmosphereScattering* a) : air(a)
    {
        for (int i = 0; i < lights.Count(); ++i)
        {
            const Light& l = *lights.GetAt(i);
            const Vec4d p = l.HomogeneousPosition();
            const Vec3d xyz(p.x, p.y, p.z);
            if (p.w == 0.0 && xyz.Length2() > 0.0)
                distant.push_back({-xyz / xyz.Length(), l.LightColor()});
            else if (p.w == 0.0)
                ambient += l.LightColor();
            else
            {
                Spot spot{xyz / p.w, Vec3d(0.0, 0.0, -1.0), -2.0, l.LightColor()};
                double halfAngle = 180.0;
                if (l.SpotCone(spot.axis, halfAngle))
                    spot.cosine = std::cos(halfAngle * 3.14159265358979323846 / 180.0);
                spots.push_back(spot);
            }
        }
    }

    Color At(const Vec3d& point) const
    {
        Color light = ambient;
        for (const Distant& d : distant)
            light += air != nullptr ? d.colour * air->LightTransmittance(point, d.toLight) : d.colour;
        for (const Spot& s : spots)
        {
            // As OpenGL's spot cut-off: full light inside the cone, none outside.
            const Vec3d v = point - s.where;
            const double length = v.Length();
            if (s.cosine < -1.0 || (length > 0.0 && (v % s.axis) >= s.cosine * length))
                light += s.colour;
        }
        return light;
    }

private:
    struct Distant
    {
        Vec3d toLight;
        Color colour;
    };
    struct Spot
    {
        Vec3d where, axis;
        double cosine;
        Color colour;
    };
    const AtmosphereScattering* air;
    Color ambient{0.0, 0.0, 0.0};
    std::vector<Distant> distant;
    std::vector<Spot> spots;
};

// The model-view of a camera at the origin.
void LoadEyeView(const Camera& camera)
{
    Vec3d f = camera.GetDirection();
    f = f / f.Length();
    Vec3d s = f ^ camera.GetUp();
    s = s / s.Length();
    const Vec3d u = s ^ f;
    const GLdouble m[16] = {s.x, u.x, -f.x, 0.0, s.y, u.y, -f.y, 0.0, s.z, u.z, -f.z, 0.0, 0.0, 0.0, 0.0, 1.0};
    glLoadMatrixd(m);
}

// The moons before the planet, over the scene, in a frustum of their own that
// holds them whole; nothing of the planet can hide them.
void DrawMoonsBeforePlanet(Core& core, const Frame& frame, const Camera& camera, bool wireframe,
                           MoonDrawing& drawing)
{
    double nearPlane = 0.0;
    double farPlane = 0.0;
    ForEachVisible(core.FarObjects(), [&](RenderObject& object) {
        if (object.ObjectID() != Moon::ID || !frame.MoonBeforePlanet(static_cast<const Satellite&>(object)))
            return;
        const auto& moon = static_cast<const Satellite&>(object);
        const double distance = (moon.Centre() - frame.eye).Length();
        const double wanted = std::max(1.0, 0.5 * (distance - frame.MoonRadius(moon)));
        nearPlane = nearPlane > 0.0 ? std::min(nearPlane, wanted) : wanted;
        farPlane = std::max(farPlane, 2.0 * (distance + frame.MoonRadius(moon)));
    });
    if (!(nearPlane > 0.0))
        return;
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    glFrustum(-0.5 * nearPlane * camera.fx, 0.5 * nearPlane * camera.fx, -0.5 * nearPlane * camera.fy,
              0.5 * nearPlane * camera.fy, nearPlane, farPlane);
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    LoadEyeView(camera);
    // The scene's depths stay for the rings drawn next; a culled sphere
    // needs none of its own.
    glDisable(GL_DEPTH_TEST);
    ForEachVisible(core.FarObjects(), [&](RenderObject& object) {
        if (object.ObjectID() != Moon::ID || !frame.MoonBeforePlanet(static_cast<const Satellite&>(object)))
            return;
        const auto& moon = static_cast<const Satellite&>(object);
        drawing.Draw(moon.Centre() - frame.eye, frame.MoonRadius(moon), ColourParam(moon, 1, Color(0.7), frame.ctx),
                     wireframe);
    });
    glEnable(GL_DEPTH_TEST);
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
    glPopMatrix();
}
} // namespace

struct EnvironmentDrawing::Caches
{
    StarFieldDrawing stars;
    MoonDrawing moon;
    RingDrawing rings;
    CloudLayerDrawing clouds;
    SphereCap planet;
};

EnvironmentDrawing::EnvironmentDrawing() : caches(std::make_unique<Caches>()) {}

EnvironmentDrawing::~EnvironmentDrawing() = default;

double EnvironmentDrawing::StarVisibility() const { return std::clamp(1.0 - 4.0 * skyLight, 0.0, 1.0); }

void EnvironmentDrawing::DrawFar(Core& core, const DrawRecord& record)
{
    const Camera* camera = record.camera;
    if (camera == nullptr)
        return;
    const Frame frame(core, record);
    // The planet stands in for itself as a sphere a little below the eye,
    // so what is behind it stays hidden where no ground is drawn.
    const double planetRadius =
        std::min(frame.planetRadius, frame.eyeRadius - std::max(1.0, 1e-6 * frame.eyeRadius));
    double nearPlane = planetRadius > 0.0 ? 0.5 * (frame.eyeRadius - planetRadius) : 1.0;
    double farPlane = MinFarPlane;
    ForEachVisible(core.FarObjects(), [&](RenderObject& object) {
        if (object.ObjectID() != Moon::ID)
            return;
        const auto& moon = static_cast<const Satellite&>(object);
        const double distance = (moon.Centre() - frame.eye).Length();
        nearPlane = std::min(nearPlane, 0.5 * (distance - frame.MoonRadius(moon)));
        farPlane = std::max(farPlane, 4.0 * distance);
    });
    nearPlane = std::max(nearPlane, 1.0);

    glPushAttrib(GL_ENABLE_BIT | GL_DEPTH_BUFFER_BIT | GL_COLOR_BUFFER_BIT | GL_TRANSFORM_BIT | GL_POLYGON_BIT);
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    glFrustum(-0.5 * nearPlane * camera->fx, 0.5 * nearPlane * camera->fx, -0.5 * nearPlane * camera->fy,
              0.5 * nearPlane * camera->fy, nearPlane, farPlane);
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    LoadEyeView(*camera);
    const Vec3d origin = frame.eye;
    glDisable(GL_FOG);
    glDisable(GL_CULL_FACE);
    glDisable(GL_LIGHTING);
    glDisable(GL_TEXTURE_2D);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);

    SphereCap& planet = caches->planet;
    if (planetRadius > 0.0)
    {
        const double angle = std::acos(std::clamp(planetRadius / frame.eyeRadius, -1.0, 1.0));
        if (!planet.BuiltFor(frame.up, planetRadius, angle, false))
            planet.Build(frame.up, planetRadius, angle, false);
        glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
        glDepthMask(GL_TRUE);
        planet.Draw(origin, false, false);
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    }
    glDepthMask(GL_FALSE);
    if (const Backdrop* backdrop = core.GetBackdrop())
    {
        caches->stars.Follow(DoubleParam(*backdrop, 0, 1.0, frame.ctx), DoubleParam(*backdrop, 1, 1.0, frame.ctx));
        const Vec3d look = camera->GetDirection();
        caches->stars.Draw(StarDistance, StarVisibility(), look / look.Length(),
                           std::atan(0.5 * std::hypot(camera->fx, camera->fy)));
    }
    const ::DrawRecord eyeRecord(record.wireframe, camera, true);
    ForEachVisible(core.FarObjects(), [&](RenderObject& object) {
        if (object.ObjectID() == Sun::ID)
            object.Draw(eyeRecord);
    });
    glDepthMask(GL_TRUE);
    DrawMoons(core, frame, origin, false, record.wireframe, caches->moon);
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    ForEachVisible(core.FarObjects(), [&](RenderObject& object) {
        if (const auto* ring = dynamic_cast<const PRing*>(&object))
        {
            if (frame.RingSplit(*ring))
                frame.ClipToSide(origin, false);
            caches->rings.Draw(frame.RingOf(*ring), -origin, record.wireframe);
            glDisable(GL_CLIP_PLANE0);
        }
    });
    // The scene starts on a clear depth buffer.
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
    glPopMatrix();
    glPopAttrib();
}

void EnvironmentDrawing::DrawClouds(Core& core, const DrawRecord& record)
{
    if (record.camera == nullptr)
        return;
    FunContext* ctx = core.BaseFunContext();
    const double radius = core.PlanetRadius();
    // A layer under the sea's surface is hidden by the water from an eye
    // above it, as the renderer's rays meet the sea first.
    const bool overTheSea = core.HasOcean() && record.eye.Length() > radius + core.SeaLevel();
    std::vector<CloudLayerLook> looks;
    ForEachVisible(core.SceneObjects(), [&](RenderObject& object) {
        if (const auto* layer = dynamic_cast<const CloudLayer*>(&object))
        {
            const double altitude = DoubleParam(*layer, 0, 3000.0, ctx);
            if (!overTheSea || altitude > core.SeaLevel())
                looks.push_back({altitude, DoubleParam(*layer, 1, 0.5, ctx), ColourParam(*layer, 2, Color(1.0), ctx)});
        }
    });
    const double ground = radius + (core.HasOcean() ? std::max(core.SeaLevel(), 0.0) : 0.0) - GroundMargin;
    caches->clouds.Follow(looks, radius, record.eye, std::min(ground, record.eye.Length() - 1.0));
    // Each point lit as a render lights it, and seen through the same air.
    const SkyObject* sky = core.Sky();
    const AtmosphereScattering* air = sky != nullptr ? &sky->Air() : nullptr;
    const VeilLights lights(core.Lights(), air);
    const Vec3d toLight = sky != nullptr ? sky->SunDirection(record.eye) : Vec3d(0.0, 0.0, 1.0);
    const Color airLight = sky != nullptr ? sky->AirLightColour() : Color(1.0, 1.0, 1.0);
    caches->clouds.Draw(record.eye, record.eyeRelative ? record.eye : Vec3d(0.0, 0.0, 0.0), record.wireframe,
                        [&](const Vec3d& point, const Color& colour) {
                            const Vec3d between = point - record.eye;
                            const double length = between.Length();
                            const Color lit = colour * lights.At(point);
                            if (air == nullptr || !(length > 0.0))
                                return lit;
                            Color inscatter, through;
                            air->Segment(record.eye, between / length, length, toLight, airLight,
                                         AtmosphereScattering::ViewSteps, inscatter, through);
                            return lit * through + AtmosphereScattering::Tone(inscatter);
                        });
}

void EnvironmentDrawing::DrawNearSide(Core& core, const DrawRecord& record)
{
    if (record.camera == nullptr)
        return;
    const Frame frame(core, record);
    if (!frame.hasNearSide)
        return;
    const Vec3d origin = record.eyeRelative ? record.eye : Vec3d(0.0, 0.0, 0.0);
    glPushAttrib(GL_ENABLE_BIT | GL_DEPTH_BUFFER_BIT | GL_COLOR_BUFFER_BIT | GL_TRANSFORM_BIT);
    glDisable(GL_FOG);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    DrawMoons(core, frame, origin, true, record.wireframe, caches->moon);
    DrawMoonsBeforePlanet(core, frame, *record.camera, record.wireframe, caches->moon);
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    ForEachVisible(core.FarObjects(), [&](RenderObject& object) {
        if (const auto* ring = dynamic_cast<const PRing*>(&object); ring != nullptr && frame.RingSplit(*ring))
        {
            frame.ClipToSide(origin, true);
            caches->rings.Draw(frame.RingOf(*ring), -origin, record.wireframe);
            glDisable(GL_CLIP_PLANE0);
        }
    });
    glPopAttrib();
}
