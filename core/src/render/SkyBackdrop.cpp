/*
 * Adds up the light of stars and sun discs in a direction, dimming only the stars where the air is
 * bright.
 */
#include "render/SkyBackdrop.h"

#include <algorithm>

#include "VornCore/Environment.h"
#include "render/FarBodies.h"
#include "scene/ParamFallback.h"

SkyBackdrop::SkyBackdrop(const Backdrop* backdrop, FunContext* ctx, const FarBodies& f)
    : stars(backdrop ? DoubleParam(*backdrop, 0, 1.0, ctx) : 0.0, backdrop ? DoubleParam(*backdrop, 1, 1.0, ctx) : 1.0,
            backdrop ? ColourParam(*backdrop, 2, Color(0.0), ctx) : Color(0.0)),
      far(f)
{
}

Color SkyBackdrop::Beyond(const Vec3d& dir, const Color& inscatter) const
{
    const double airLight = inscatter.r + inscatter.g + inscatter.b;
    // A summed air light of 0.125 leaves half the stars' light, and 0.25 or more leaves none.
    return stars.Light(dir) * std::clamp(1.0 - 4.0 * airLight, 0.0, 1.0) + far.SunLight(dir);
}
