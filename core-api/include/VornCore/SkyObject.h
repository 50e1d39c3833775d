#pragma once

#include <memory>

#include "VornCore/ParamObj.h"
#include "VornUtil/Color.h"
#include "VornUtil/Vec3d.h"

// The sky of the world (the default scene's object 0x5000f): the colour of
// every view direction and the haze over distant ground. Blue, brighter
// towards the horizon and the sun, fading to black space where the view ray
// passes only above the air (as in a render) and to night when the sun is
// down. The world's atmosphere, when it has one,
// tints the blue (sky colour), thickens the haze (haze density) and lifts
// where it thins out (haze height); the haze changes the sky as much as it
// changes the render's.
class AtmosphereScattering;
struct AtmosphereLook;
class Camera;

class SkyObject : public ParamObj
{
public:
    static constexpr unsigned ID = 0x5000f;

    SkyObject();
    ~SkyObject() override;
    unsigned ObjectID() const override;
    OTYPE ObjectType() const override;
    std::string TypeName() const override;

    // Colours of n view directions seen from ctx's camera; false without one.
    bool SkyColours(const Vec3d* directions, int n, Color* out, FunContext* ctx) const;
    // One direction seen from an eye position.
    Color SkyColour(const Vec3d& direction, const Vec3d& eye) const;
    // The same under a tint of the blue (per channel, 1 for none).
    Color SkyColour(const Vec3d& direction, const Vec3d& eye, const Color& tint) const;
    // Sets the OpenGL fog for the haze seen from ctx's camera.
    void SetupFog(FunContext* ctx) const;
    // Where the haze seen from the camera begins and where it hides
    // everything; false when there is none (out in space).
    bool HazeRange(const Camera& camera, double& start, double& end) const;
    // How far from the planet's centre the lit air reaches; an eye beyond
    // sees the air only as a ring about the limb.
    double AirTop() const;
    // The unit direction towards the world's main light (straight up at the
    // eye when the world has no light at infinity).
    Vec3d SunDirection(const Vec3d& eye) const;
    // The render's air for the world's atmosphere as it is now (kept until
    // the atmosphere or the planet's radius change), and the colour of the
    // light it scatters: the first light at infinity, white without one.
    const AtmosphereScattering& Air() const;
    Color AirLightColour() const;
    // How much of a light at infinity the render's air lets reach the
    // ground under an eye inside the air, against the same light at a day
    // height, per channel: none once it has set there, 1 by day and out of
    // the air.
    Color LightThroughAir(const Vec3d& eye, const Vec3d& toLight) const;

private:
    struct ScatteringCache;
    const ScatteringCache& Scattering(const AtmosphereLook& look) const;
    // How many times brighter the haze makes a direction's sky than the
    // default haze would, per channel, as the render's air changes.
    Color HazeChange(const Vec3d& direction, const Vec3d& eye) const;
    // How much the render's air dims a direction's sky with the sun where
    // it is against the same sun 30 degrees high, per channel (1 by day).
    Color TwilightDimming(const Vec3d& direction, const Vec3d& eye) const;
    mutable std::unique_ptr<ScatteringCache> scattering;
};
