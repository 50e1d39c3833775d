/*
 * Turns the star field into arrays of points and draws those near the view. Follow walks the six
 * cube faces patch by patch and asks StarField for the star of each cell; Draw then picks patches
 * by angle. Until Follow has found stars, Draw does nothing. Directions and colours run in
 * parallel and each patch names a contiguous run of them, so they must be rebuilt together.
 */
#include "display/StarFieldDrawing.h"

#include <algorithm>
#include <cmath>

#include <GL/gl.h>

#include "render/StarField.h"

namespace
{
// Patches per cube face side.
constexpr int PatchSide = 8;
constexpr int Cells = StarField::CellsPerFace;
// Cells must be a multiple of PatchSide, or the remainder of this division would leave a strip of
// cells at two edges of a face unvisited.
constexpr int CellsPerPatch = Cells / PatchSide;

// Takes unit vectors. Rounding can push their dot product just past 1, where acos would return
// NaN, hence the clamp.
double Angle(const Vec3d& a, const Vec3d& b) { return std::acos(std::clamp(a % b, -1.0, 1.0)); }
} // namespace

void StarFieldDrawing::Follow(double wantedDensity, double wantedBrightness)
{
    const double chance = StarField::Chance(wantedDensity);
    const double light = StarField::Brightness(wantedBrightness);
    // Compares the values StarField derives, so different requests that come to the same chance
    // and light do not cause a rebuild. They are stored before the early return below, so an empty
    // sky is remembered too.
    if (chance == density && light == brightness)
        return;
    density = chance;
    brightness = light;
    patches.clear();
    directions.clear();
    colours.clear();
    if (chance <= 0.0 || light <= 0.0)
        return;
    StarField::Star star;
    // Maps cell coordinates 0..Cells to -1..1 across the face; Cells / 2 gives 0, the middle.
    auto face = [](int f, double u, double v) { return StarField::FaceDirection(f, 2.0 * u / Cells - 1.0, 2.0 * v / Cells - 1.0); };
    for (int f = 0; f < 6; ++f)
        for (int pu = 0; pu < PatchSide; ++pu)
            for (int pv = 0; pv < PatchSide; ++pv)
            {
                const int u0 = pu * CellsPerPatch, v0 = pv * CellsPerPatch;
                // The run starts at the number of stars so far; its count is filled in once the
                // patch's cells have been walked.
                Patch patch{face(f, u0 + 0.5 * CellsPerPatch, v0 + 0.5 * CellsPerPatch), 0.0, Count(), 0};
                for (const int du : {0, CellsPerPatch})
                    for (const int dv : {0, CellsPerPatch})
                        patch.radius = std::max(patch.radius, Angle(patch.centre, face(f, u0 + du, v0 + dv)));
                for (int cu = u0; cu < u0 + CellsPerPatch; ++cu)
                    for (int cv = v0; cv < v0 + CellsPerPatch; ++cv)
                    {
                        if (!StarField::CellStar(f, cu, cv, chance, star))
                            continue;
                        const Vec3d d = face(f, star.u, star.v);
                        // The renderer's tone curve on the star's peak light.
                        const Color c = StarField::Tint(star) * (1.0 - std::exp(-StarField::PeakLight(light, star)));
                        directions.insert(directions.end(),
                                          {static_cast<float>(d.x), static_cast<float>(d.y), static_cast<float>(d.z)});
                        colours.insert(colours.end(), {static_cast<float>(std::min(c.r, 1.0)),
                                                       static_cast<float>(std::min(c.g, 1.0)),
                                                       static_cast<float>(std::min(c.b, 1.0))});
                    }
                patch.count = Count() - patch.first;
                if (patch.count > 0)
                    patches.push_back(patch);
            }
}

void StarFieldDrawing::Draw(double distance, double visibility, const Vec3d& look, double halfAngle) const
{
    if (directions.empty() || !(visibility > 0.0))
        return;
    const auto v = static_cast<float>(std::min(visibility, 1.0));
    // Scaled into a separate buffer, so the stored colours stay at full strength and fading does
    // not build up from frame to frame.
    scaled.resize(colours.size());
    for (std::size_t k = 0; k < colours.size(); ++k)
        scaled[k] = colours[k] * v;
    glPushAttrib(GL_ENABLE_BIT | GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_POINT_BIT);
    glPushClientAttrib(GL_CLIENT_VERTEX_ARRAY_BIT);
    glDisable(GL_LIGHTING);
    glDisable(GL_TEXTURE_2D);
    glDisable(GL_FOG);
    glEnable(GL_BLEND);
    // This blending ignores alpha, which is why visibility is multiplied into the colours instead.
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
    // The view and a patch are both treated as circles on the sky, which can meet only if their
    // centres are no further apart than the sum of their radii. With a half angle of 0.6 and a
    // patch radius of 0.1, patches up to 0.7 away are drawn, including those cut by the view's
    // edge.
    for (const Patch& patch : patches)
        if (Angle(look, patch.centre) <= halfAngle + patch.radius)
            glDrawArrays(GL_POINTS, patch.first, patch.count);
    glPopMatrix();
    glPopClientAttrib();
    glPopAttrib();
}
