#pragma once

#include <cstdint>
#include <vector>

#include "VornUtil/Vec3d.h"

// A cap of a sphere about the planet's centre, around an axis, as rings
// about the axis: close to the axis the triangles are small enough for a
// shell a few hundred metres above the ground, where a whole sphere would
// sag through it. A small cap (seen from near the ground) packs its rings
// and its texture towards the axis, where the eye is near. Vertices are kept relative to the cap's
// centre point (axis times radius) so they stay precise in floats.
class SphereCap
{
public:
    static constexpr int Rings = 24;
    static constexpr int Segments = 64;

    // angle: the cap's angular radius from the centre, up to pi. Flat
    // triangles cut below the sphere; lifted, the vertices stand as far above
    // it as the widest triangle would sag, so nothing of the cap dips under
    // the sphere (a cloud layer under the ground it floats over).
    void Build(const Vec3d& axis, double radius, double angle, bool lifted);
    bool Empty() const { return vertices.empty(); }
    // Whether the last Build had these arguments.
    bool BuiltFor(const Vec3d& a, double r, double capAngle, bool lift) const
    {
        return !vertices.empty() && a == givenAxis && r == radius && capAngle == givenAngle && lift == lifted;
    }
    const Vec3d& Axis() const { return axis; }
    double Radius() const { return radius; }
    double Angle() const { return angle; }
    Vec3d Anchor() const { return axis * radius; }
    // The sphere's point at texture coordinates (s, t): the cap mapped onto
    // the unit disc about (0.5, 0.5), by angle from the axis raised to the
    // cap's packing power.
    Vec3d PointAt(double s, double t) const;

    std::size_t VertexCount() const { return vertices.size() / 3; }
    // Where vertex i stands, in world coordinates.
    Vec3d VertexAt(std::size_t i) const
    {
        return Anchor() + Vec3d(vertices[3 * i], vertices[3 * i + 1], vertices[3 * i + 2]);
    }

    // Draws the triangles placed relative to origin (the model-view's
    // origin in world coordinates): positions, outward normals and, when
    // asked, texture coordinates and a colour per vertex (RGBA).
    void Draw(const Vec3d& origin, bool normals, bool texture, const float* colours = nullptr) const;

private:
    Vec3d Around(double theta, double phi) const;

    Vec3d givenAxis;
    double givenAngle = 0.0;
    bool lifted = false;
    Vec3d axis{0.0, 0.0, 1.0};
    Vec3d side{1.0, 0.0, 0.0};
    Vec3d across{0.0, 1.0, 0.0};
    double radius = 0.0;
    double angle = 0.0;
    // A ring at share f of the rings from the axis stands at angle * f^packing.
    double packing = 1.0;
    std::vector<float> vertices;
    std::vector<float> normalArray;
    std::vector<float> texCoords;
    std::vector<std::uint32_t> indices;
};
