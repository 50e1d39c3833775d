#include "display/StarFieldDrawing.h"

#include <algorithm>
#include <cmath>

#include <GL/gl.h>

#include "render/StarField.h"

void StarFieldDrawing::Follow(double wantedDensity, double wantedBrightness)
{
    const double chance = StarField::Chance(wantedDensity);
    const double light = StarField::Brightness(wantedBrightness);
    if (chance == density && light == brightness)
        return;
    density = chance;
    brightness = light;
    directions.clear();
    colours.clear();
    if (chance <= 0.0 || light <= 0.0)
        return;
    constexpr int cells = StarField::CellsPerFace;
    StarField::Star star;
    for (int face = 0; face < 6; ++face)
        for (int cu = 0; cu < cells; ++cu)
            for (int cv = 0; cv < cells; ++cv)
            {
                if (!StarField::CellStar(face, cu, cv, chance, star))
                    continue;
                const Vec3d d = StarField::FaceDirection(face, 2.0 * star.u / cells - 1.0, 2.0 * star.v / cells - 1.0);
                // The renderer's tone curve on the star's peak light.
                const double peak = 1.0 - std::exp(-StarField::PeakLight(light, star));
                const Color c = StarField::Tint(star) * peak;
                directions.insert(directions.end(), {static_cast<float>(d.x), static_cast<float>(d.y), static_cast<float>(d.z)});
                colours.insert(colours.end(), {static_cast<float>(std::min(c.r, 1.0)), static_cast<float>(std::min(c.g, 1.0)),
                                               static_cast<float>(std::min(c.b, 1.0))});
            }
}

void StarFieldDrawing::Draw(double distance, double visibility) const
{
    if (directions.empty() || !(visibility > 0.0))
        return;
    const auto v = static_cast<float>(std::min(visibility, 1.0));
    scaled.resize(colours.size());
    for (std::size_t k = 0; k < colours.size(); ++k)
        scaled[k] = colours[k] * v;
    glPushAttrib(GL_ENABLE_BIT | GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_POINT_BIT);
    glPushClientAttrib(GL_CLIENT_VERTEX_ARRAY_BIT);
    glDisable(GL_LIGHTING);
    glDisable(GL_TEXTURE_2D);
    glDisable(GL_FOG);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE);
    glDepthMask(GL_FALSE);
    glPointSize(1.0f);
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glScaled(distance, distance, distance);
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_COLOR_ARRAY);
    glVertexPointer(3, GL_FLOAT, 0, directions.data());
    glColorPointer(3, GL_FLOAT, 0, scaled.data());
    glDrawArrays(GL_POINTS, 0, Count());
    glPopMatrix();
    glPopClientAttrib();
    glPopAttrib();
}
