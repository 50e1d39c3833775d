/*
 * Builds a sphere cap as a centre vertex with rings around it, and draws it from client memory
 * with fixed-function OpenGL. Build has to run first, as it sets the frame, radius, angle and
 * packing power that the other methods read. Build and PointAt both go through Around with the
 * same packing, so a texture coordinate and the vertex carrying it lie in the same direction,
 * though lifted vertices stand higher than PointAt's result.
 */
#include "display/SphereCap.h"

#include <algorithm>
#include <cmath>

#include <GL/gl.h>

namespace
{
constexpr double CapHalfTurn = 3.141592653589793;
} // namespace

// theta is the angle from the axis and phi the turn about it, starting at side. The three frame
// vectors are perpendicular and of unit length, so the result is too.
Vec3d SphereCap::Around(double theta, double phi) const
{
    return axis * std::cos(theta) + (side * std::cos(phi) + across * std::sin(phi)) * std::sin(theta);
}

void SphereCap::Build(const Vec3d& a, double r, double capAngle, bool lift)
{
    // Kept as passed, because the axis is normalised and the angle clamped below; otherwise
    // BuiltFor would not recognise a repeated call with, say, an axis of length 2. The axis must
    // not be zero.
    givenAxis = a;
    givenAngle = capAngle;
    lifted = lift;
    axis = a / a.Length();
    side = std::fabs(axis.z) < 0.9 ? axis ^ Vec3d(0.0, 0.0, 1.0) : axis ^ Vec3d(1.0, 0.0, 0.0);
    side = side / side.Length();
    across = axis ^ side;
    radius = r;
    angle = std::clamp(capAngle, 1e-9, CapHalfTurn);
    // With a power of 2 the first of 24 rings stands at angle / 576 instead of angle / 24.
    packing = angle < 0.5 ? 2.0 : 1.0;
    vertices.clear();
    normalArray.clear();
    texCoords.clear();
    indices.clear();
    const Vec3d anchor = Anchor();
    // The widest triangle: the outermost ring step by the outermost segment.
    const double ringStep = angle * (1.0 - std::pow(1.0 - 1.0 / Rings, packing));
    // Rings widen with the sine of their angle up to the equator, so a cap reaching past a quarter
    // turn has its widest segment there, at factor 1.
    const double segmentStep = 2.0 * CapHalfTurn / Segments * (angle < 0.5 * CapHalfTurn ? std::sin(angle) : 1.0);
    const double widest = std::hypot(ringStep, segmentStep);
    // The middle of a chord spanning w lies at cos(w / 2) of its ends' height, so dividing by that
    // cosine lifts it back to the sphere.
    const double height = lift ? radius / std::cos(0.5 * std::min(widest, 1.0)) : radius;
    auto add = [&](double theta, double phi, double s, double t) {
        const Vec3d n = Around(theta, phi);
        const Vec3d p = n * height - anchor;
        vertices.insert(vertices.end(), {static_cast<float>(p.x), static_cast<float>(p.y), static_cast<float>(p.z)});
        normalArray.insert(normalArray.end(),
                           {static_cast<float>(n.x), static_cast<float>(n.y), static_cast<float>(n.z)});
        texCoords.insert(texCoords.end(), {static_cast<float>(s), static_cast<float>(t)});
    };
    add(0.0, 0.0, 0.5, 0.5);
    for (int ring = 1; ring <= Rings; ++ring)
    {
        const double f = static_cast<double>(ring) / Rings;
        for (int k = 0; k <= Segments; ++k)
        {
            const double phi = 2.0 * CapHalfTurn * k / Segments;
            // The texture radius follows f and not the angle: in a packed cap, ring 12 lies
            // halfway to the texture's rim but at a quarter of the angle.
            add(angle * std::pow(f, packing), phi, 0.5 + 0.5 * f * std::cos(phi), 0.5 + 0.5 * f * std::sin(phi));
        }
    }
    // Index 0 is the centre and each ring holds 65 vertices, the seam twice, so ring 2 starts at 1
    // + 65 = 66.
    const auto at = [](int ring, int k) { return static_cast<std::uint32_t>(1 + (ring - 1) * (Segments + 1) + k); };
    for (int k = 0; k < Segments; ++k)
        indices.insert(indices.end(), {0u, at(1, k), at(1, k + 1)});
    for (int ring = 1; ring < Rings; ++ring)
        for (int k = 0; k < Segments; ++k)
            indices.insert(indices.end(),
                           {at(ring, k), at(ring + 1, k), at(ring + 1, k + 1), at(ring, k), at(ring + 1, k + 1), at(ring, k + 1)});
}

Vec3d SphereCap::PointAt(double s, double t) const
{
    const double x = 2.0 * s - 1.0;
    const double y = 2.0 * t - 1.0;
    // Coordinates outside the disc are pulled in to the rim: (1, 1) gives the square root of 2,
    // cut to 1.
    const double f = std::min(std::sqrt(x * x + y * y), 1.0);
    return Around(angle * std::pow(f, packing), std::atan2(y, x)) * radius;
}

void SphereCap::Draw(const Vec3d& origin, bool normals, bool texture, const float* colours) const
{
    if (vertices.empty())
        return;
    glPushClientAttrib(GL_CLIENT_VERTEX_ARRAY_BIT);
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    // Subtracted in doubles, so the large world coordinates cancel before OpenGL sees them.
    const Vec3d offset = Anchor() - origin;
    glTranslated(offset.x, offset.y, offset.z);
    glEnableClientState(GL_VERTEX_ARRAY);
    glVertexPointer(3, GL_FLOAT, 0, vertices.data());
    if (normals)
    {
        glEnableClientState(GL_NORMAL_ARRAY);
        glNormalPointer(GL_FLOAT, 0, normalArray.data());
    }
    if (colours != nullptr)
    {
        // The caller's array must hold four floats for each of VertexCount() vertices, in the
        // order Build made them.
        glEnableClientState(GL_COLOR_ARRAY);
        glColorPointer(4, GL_FLOAT, 0, colours);
    }
    if (texture)
    {
        glEnableClientState(GL_TEXTURE_COORD_ARRAY);
        glTexCoordPointer(2, GL_FLOAT, 0, texCoords.data());
    }
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indices.size()), GL_UNSIGNED_INT, indices.data());
    glPopMatrix();
    glPopClientAttrib();
}
