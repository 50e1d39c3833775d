/*
 * Builds a unit sphere of latitude rows and longitude columns about the z axis in the constructor,
 * then draws it through fixed-function OpenGL as often as asked. Draw only moves and scales that
 * mesh, so moons of different sizes share it. Attributes, client arrays and the model-view matrix
 * are put back by matching pops, while the matrix mode stays at GL_MODELVIEW.
 */
#include "display/MoonDrawing.h"

#include <cmath>

#include <GL/gl.h>

namespace
{
constexpr int Slices = 48;
constexpr int Stacks = 24;
constexpr double Pi = 3.141592653589793;
} // namespace

MoonDrawing::MoonDrawing()
{
    for (int i = 0; i <= Stacks; ++i)
    {
        const double theta = Pi * i / Stacks;
        for (int j = 0; j <= Slices; ++j)
        {
            const double phi = 2.0 * Pi * j / Slices;
            positions.insert(positions.end(), {static_cast<float>(std::sin(theta) * std::cos(phi)),
                                               static_cast<float>(std::sin(theta) * std::sin(phi)),
                                               static_cast<float>(std::cos(theta))});
        }
    }
    // A row has Slices + 1 vertices, since the seam is stored at both ends. The last index is
    // at(24, 48) = 24 * 49 + 48 = 1224; a finer sphere must stay below 65536 to fit unsigned
    // short.
    const auto at = [](int i, int j) { return static_cast<unsigned short>(i * (Slices + 1) + j); };
    // Counter-clockwise seen from outside.
    for (int i = 0; i < Stacks; ++i)
        for (int j = 0; j < Slices; ++j)
            indices.insert(indices.end(), {at(i, j), at(i + 1, j), at(i + 1, j + 1), at(i, j), at(i + 1, j + 1), at(i, j + 1)});
}

void MoonDrawing::Draw(const Vec3d& centre, double radius, const Color& colour, bool wireframe) const
{
    // Written as a negation so that a NaN radius is refused too.
    if (!(radius > 0.0))
        return;
    glPushAttrib(GL_ENABLE_BIT | GL_POLYGON_BIT | GL_LIGHTING_BIT | GL_CURRENT_BIT);
    glPushClientAttrib(GL_CLIENT_VERTEX_ARRAY_BIT);
    glEnable(GL_LIGHTING);
    // Only the sun lights a moon, as in a render: the scene's ambient light
    // would show its night side.
    glEnable(GL_COLOR_MATERIAL);
    // Must come before the ambient colour is set: in the default mode ambient follows glColor as
    // well, and glMaterialfv could not make it black.
    glColorMaterial(GL_FRONT, GL_DIFFUSE);
    const GLfloat none[4] = {0.0f, 0.0f, 0.0f, 1.0f};
    glMaterialfv(GL_FRONT, GL_AMBIENT, none);
    glMaterialfv(GL_FRONT, GL_SPECULAR, none);
    // The scale below multiplies the normals by 1 / radius, so without this a moon of radius 1000
    // would get a thousandth of its light.
    glEnable(GL_NORMALIZE);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glFrontFace(GL_CCW);
    glDisable(GL_TEXTURE_2D);
    glDisable(GL_BLEND);
    glPolygonMode(GL_FRONT, wireframe ? GL_LINE : GL_FILL);
    glColor4d(colour.r, colour.g, colour.b, 1.0);
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glTranslated(centre.x, centre.y, centre.z);
    glScaled(radius, radius, radius);
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_NORMAL_ARRAY);
    glVertexPointer(3, GL_FLOAT, 0, positions.data());
    glNormalPointer(GL_FLOAT, 0, positions.data());
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indices.size()), GL_UNSIGNED_SHORT, indices.data());
    glPopMatrix();
    glPopClientAttrib();
    glPopAttrib();
}
