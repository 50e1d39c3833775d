// The view's stars stand where the renderer's are: a star the view places
// from a cell's hash is at its full light in the renderer's star field.
#include <cmath>

#include <gtest/gtest.h>

#include "render/StarField.h"

TEST(StarFieldDrawing, ViewStarsSitAtTheRenderersPeaks)
{
    const StarField field(1.0, 1.0, Color(0.0));
    const double chance = StarField::Chance(1.0);
    constexpr int Cells = StarField::CellsPerFace;
    int stars = 0;
    StarField::Star star;
    // A strip of cells on every face, edges included.
    for (int face = 0; face < 6; ++face)
        for (int cu = 0; cu < Cells; ++cu)
            for (const int cv : {0, 1, Cells / 2, Cells - 1})
            {
                if (!StarField::CellStar(face, cu, cv, chance, star))
                    continue;
                ++stars;
                const Vec3d d = StarField::FaceDirection(face, 2.0 * star.u / Cells - 1.0, 2.0 * star.v / Cells - 1.0);
                ASSERT_NEAR(d.Length(), 1.0, 1e-12);
                const Color seen = field.Light(d);
                const Color peak = StarField::Tint(star) * StarField::PeakLight(1.0, star);
                EXPECT_NEAR(seen.g, peak.g, 1e-6 * peak.g) << "face " << face << " cell " << cu << ", " << cv;
            }
    EXPECT_GT(stars, 50);
}
