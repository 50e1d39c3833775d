/*
 * Draws the sun as a flat disc facing the eye, with a wider glow behind it unless in wireframe.
 * Draw finds two axes across the sun's direction, has Fill write both fans into local arrays, and
 * passes them to DrawFan. DrawFan only sets pointers and draws, so the vertex and colour arrays
 * must be enabled beforehand. Depth writes are off, so the sun hides nothing drawn after it.
 */
#include "display/SunDrawing.h"

#include <array>
#include <cmath>

#include <GL/gl.h>

namespace
{
constexpr int Rim = 48;
constexpr double GlowScale = 5.0;
constexpr float GlowAlpha = 0.45f;
constexpr double SunHalfTurn = 3.141592653589793;

// A fan about the centre: the centre, then the rim closed on itself.
struct Fan
{
    std::array<float, 3 * (Rim + 2)> positions;
    std::array<float, 4 * (Rim + 2)> colours;
};

// The axes a and b must be perpendicular unit vectors for the rim to be round. Alpha blends from
// inner at the centre to outer at the rim.
void Fill(Fan& fan, const Vec3d& centre, const Vec3d& a, const Vec3d& b, double radius, const Color& c, float inner,
          float outer)
{
    auto put = [&](int k, const Vec3d& p, float alpha) {
        const auto i = static_cast<std::size_t>(k);
        fan.positions[3 * i] = static_cast<float>(p.x);
        fan.positions[3 * i + 1] = static_cast<float>(p.y);
        fan.positions[3 * i + 2] = static_cast<float>(p.z);
        fan.colours[4 * i] = static_cast<float>(c.r);
        fan.colours[4 * i + 1] = static_cast<float>(c.g);
        fan.colours[4 * i + 2] = static_cast<float>(c.b);
        fan.colours[4 * i + 3] = alpha;
    };
    put(0, centre, inner);
    // The last step returns to the first rim point and fills vertex 49, the last of the 50.
    for (int k = 0; k <= Rim; ++k)
    {
        const double angle = 2.0 * SunHalfTurn * k / Rim;
        put(k + 1, centre + (a * std::cos(angle) + b * std::sin(angle)) * radius, outer);
    }
}

void DrawFan(const Fan& fan)
{
    glVertexPointer(3, GL_FLOAT, 0, fan.positions.data());
    glColorPointer(4, GL_FLOAT, 0, fan.colours.data());
    glDrawArrays(GL_TRIANGLE_FAN, 0, Rim + 2);
}
} // namespace

void SunDrawing::Draw(const Vec3d& eye, const Vec3d& direction, double size, const Color& colour, bool wireframe)
{
    const double length = direction.Length();
    // Refuses a zero, infinite or NaN direction before it is divided by its length, and a size
    // that is NaN or not positive.
    if (!(length > 0.0) || !std::isfinite(length) || !(size > 0.0))
        return;
    const Vec3d d = direction / length;
    const Vec3d centre = eye + d * Distance;
    Vec3d a = std::fabs(d.z) < 0.9 ? d ^ Vec3d(0.0, 0.0, 1.0) : d ^ Vec3d(1.0, 0.0, 0.0);
    a = a / a.Length();
    const Vec3d b = a ^ d;
    // Distance cancels out of the apparent size: size is the tangent of the disc's angular radius,
    // so 0.0093 gives about 0.53 degrees.
    const double radius = size * Distance;
    Fan glow;
    Fill(glow, centre, a, b, radius * GlowScale, colour, GlowAlpha, 0.0f);
    Fan disc;
    Fill(disc, centre, a, b, radius, colour, 1.0f, 1.0f);
    glPushAttrib(GL_ENABLE_BIT | GL_POLYGON_BIT | GL_CURRENT_BIT | GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glPushClientAttrib(GL_CLIENT_VERTEX_ARRAY_BIT);
    glDisable(GL_LIGHTING);
    glDisable(GL_CULL_FACE);
    glDisable(GL_TEXTURE_2D);
    glDisable(GL_FOG);
    glDepthMask(GL_FALSE);
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_COLOR_ARRAY);
    if (wireframe)
        glPolygonMode(GL_FRONT_AND_BACK, GL_LINE);
    else
    {
        // The glow adds its light to the sky, falling from 0.45 at the centre to nothing at five
        // disc radii. Blending then goes off so that the disc, drawn second, replaces the glow's
        // middle instead of adding to it.
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE);
        DrawFan(glow);
        glDisable(GL_BLEND);
    }
    DrawFan(disc);
    glPopClientAttrib();
    glPopAttrib();
}
