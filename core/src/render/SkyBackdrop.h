#pragma once

#include "VornUtil/Color.h"
#include "VornUtil/Vec3d.h"
#include "render/StarField.h"

class Backdrop;
class FarBodies;
class FunContext;

// The light from beyond the air: stars, which fade where the air is bright,
// and the suns' discs.
class SkyBackdrop
{
public:
    // Without a backdrop there are no stars, as in the 3-D view.
    SkyBackdrop(const Backdrop* backdrop, FunContext* ctx, const FarBodies& far);

    // Along the unit direction dir, behind air that scatters inscatter.
    Color Beyond(const Vec3d& dir, const Color& inscatter) const;

private:
    const StarField stars;
    const FarBodies& far;
};
