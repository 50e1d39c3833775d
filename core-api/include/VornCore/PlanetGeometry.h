#pragma once

#include <functional>

#include "VornUtil/Matrix.h"
#include "VornUtil/Vec3d.h"

// What the planet's shape answers: the core forwards PlanetRadius, SeaLevel,
// PlanetHeight, PlanetSlope and PlanetSpace to the geometry it has installed.
// Answers are read from evaluating threads at the same time, so an
// implementation must be safe to read concurrently; it changes only between
// evaluations.
class PlanetGeometry
{
public:
    PlanetGeometry() = default;
    virtual ~PlanetGeometry();
    PlanetGeometry(const PlanetGeometry&) = delete;
    PlanetGeometry& operator=(const PlanetGeometry&) = delete;

    virtual double Radius() const = 0;
    // Sea level above the radius.
    virtual double SeaLevel() const = 0;
    // Distance from the planet centre to the ground under p.
    virtual double Height(const Vec3d& p, double footprint) const = 0;
    // Ground slope under p.
    virtual double Slope(const Vec3d& p, double footprint) const = 0;
    // Unit ground normal under p; the base answers the local vertical.
    virtual Vec3d GroundNormal(const Vec3d& p, double footprint) const;
    // The local frame at p: rows Right, Direction, Up (Up the local vertical),
    // row 3 zero, so the matrix turns local vectors into world vectors.
    virtual Matrix Space(const Vec3d& p) const;

    // p normalised; straight up (0, 0, 1) at the centre and for non-finite p.
    static Vec3d UpAt(const Vec3d& p);
    // Up = UpAt(p); Right = normalise(pole x Up) with the pole (0, 0, 1),
    // or +x within a hair of the poles; Direction = Up x Right.
    static Matrix LocalFrame(const Vec3d& p);

    // Places in radians. North is +z; east is the frame's Right, the way a
    // compass heading of a quarter turn points, so it lies from +x towards
    // +y. Longitudes count west as the place texts do: positive west of +x,
    // negative east of it.
    static Vec3d GroundDirection(double longitude, double latitude);
    // The ground point under p (both 0 at the centre).
    static void LongLat(const Vec3d& p, double& longitude, double& latitude);
};

// The stand-in geometry: a sphere whose answers are set by hand (or by a
// function of the position), until the planet body supplies real ones.
class SettablePlanetGeometry : public PlanetGeometry
{
public:
    using ScalarField = std::function<double(const Vec3d& p, double footprint)>;

    static constexpr double DefaultRadius = 6000000.0;

    explicit SettablePlanetGeometry(double radius = DefaultRadius);

    double Radius() const override { return radius; }
    double SeaLevel() const override { return seaLevel; }
    double Height(const Vec3d& p, double footprint) const override;
    double Slope(const Vec3d& p, double footprint) const override;

    void SetRadius(double r) { radius = r; }
    void SetSeaLevel(double s) { seaLevel = s; }
    // The ground height above the radius, the same everywhere (0 at first).
    void SetGroundHeight(double h);
    // The distance from the centre to the ground, by position; replaces the
    // constant ground height until it is set again.
    void SetHeightField(ScalarField field) { heightField = std::move(field); }
    void SetSlope(double s);
    void SetSlopeField(ScalarField field) { slopeField = std::move(field); }

private:
    double radius;
    double seaLevel = 0.0;
    double groundHeight = 0.0;
    double slope = 0.0;
    ScalarField heightField;
    ScalarField slopeField;
};
