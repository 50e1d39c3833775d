/*
 * Draws a ring as one triangle strip between two circles, with its opacity taken from a
 * one-dimensional texture. Draw refills the member vectors on each call and has MakeBands create
 * the texture the first time. The texture coordinate is 0 on the inner circle and 1 on the outer,
 * whatever the radii. Draw leaves no 1D texture bound.
 */
#include "display/RingDrawing.h"

#include <cmath>

#include <GL/gl.h>

#include "render/FarBodies.h"

namespace
{
constexpr int Segments = 256;
constexpr int BandTexels = 512;
constexpr double RingHalfTurn = 3.141592653589793;
} // namespace

void RingDrawing::MakeBands()
{
    std::vector<unsigned char> alpha(BandTexels);
    // With edges at 0 and 1, the radius passed to RingOpacity is the texture coordinate itself.
    // Samples are taken at texel centres, the first at 0.5 / 512.
    const FarBodies::RingBand unit{Vec3d(0.0, 0.0, 1.0), 0.0, 1.0, Color(1.0)};
    for (int k = 0; k < BandTexels; ++k)
        alpha[static_cast<std::size_t>(k)] = static_cast<unsigned char>(
            std::lround(255.0 * FarBodies::RingOpacity(unit, (k + 0.5) / BandTexels)));
    glBindTexture(GL_TEXTURE_1D, bands.Get());
    glTexParameteri(GL_TEXTURE_1D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_1D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // The default minifying filter needs mipmaps; with level 0 alone the texture would be
    // incomplete and have no effect.
    glTexParameteri(GL_TEXTURE_1D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage1D(GL_TEXTURE_1D, 0, GL_ALPHA, BandTexels, 0, GL_ALPHA, GL_UNSIGNED_BYTE, alpha.data());
}

void RingDrawing::Draw(const Ring& ring, const Vec3d& centre, bool wireframe)
{
    const double length = ring.normal.Length();
    // The negated tests refuse NaN as well. An inner radius of 0 passes and gives a full disc.
    if (!(ring.outer > ring.inner) || !(ring.inner >= 0.0) || !(length > 0.0) || !std::isfinite(ring.outer))
        return;
    const Vec3d n = ring.normal / length;
    // A cross product with a nearly parallel axis would be close to zero, so the x axis takes over
    // once |n.z| reaches 0.9.
    Vec3d a = std::fabs(n.z) < 0.9 ? n ^ Vec3d(0.0, 0.0, 1.0) : n ^ Vec3d(1.0, 0.0, 0.0);
    a = a / a.Length();
    const Vec3d b = n ^ a;
    positions.clear();
    coords.clear();
    // The last step repeats the first spoke to close the strip: 257 spokes of two vertices, 514 in
    // all.
    for (int k = 0; k <= Segments; ++k)
    {
        const double phi = 2.0 * RingHalfTurn * k / Segments;
        const Vec3d d = a * std::cos(phi) + b * std::sin(phi);
        for (const double r : {ring.inner, ring.outer})
        {
            const Vec3d p = d * r;
            positions.insert(positions.end(), {static_cast<float>(p.x), static_cast<float>(p.y), static_cast<float>(p.z)});
        }
        coords.insert(coords.end(), {0.0f, 1.0f});
    }
    glPushAttrib(GL_ENABLE_BIT | GL_POLYGON_BIT | GL_CURRENT_BIT | GL_TEXTURE_BIT);
    glPushClientAttrib(GL_CLIENT_VERTEX_ARRAY_BIT);
    if (!bands.Made())
        MakeBands();
    glDisable(GL_LIGHTING);
    glDisable(GL_CULL_FACE);
    glDisable(GL_TEXTURE_2D);
    glEnable(GL_TEXTURE_1D);
    glBindTexture(GL_TEXTURE_1D, bands.Get());
    // The texture has alpha only, so modulating keeps the ring's colour and multiplies its alpha
    // of 1 by the band's opacity.
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    glPolygonMode(GL_FRONT_AND_BACK, wireframe ? GL_LINE : GL_FILL);
    glColor4d(ring.colour.r, ring.colour.g, ring.colour.b, 1.0);
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glTranslated(centre.x, centre.y, centre.z);
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_TEXTURE_COORD_ARRAY);
    glVertexPointer(3, GL_FLOAT, 0, positions.data());
    glTexCoordPointer(1, GL_FLOAT, 0, coords.data());
    glDrawArrays(GL_TRIANGLE_STRIP, 0, static_cast<GLsizei>(positions.size() / 3));
    glPopMatrix();
    glPopClientAttrib();
    glPopAttrib();
    glBindTexture(GL_TEXTURE_1D, 0);
}
