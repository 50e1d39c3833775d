#pragma once

#include <vector>

#include "VornUtil/Color.h"
#include "VornUtil/Vec3d.h"

// Moons as lit spheres: one unit sphere, made once, scaled and placed per
// moon. Lighting is the caller's (the scene's lights).
class MoonDrawing
{
public:
    MoonDrawing();
    // centre relative to the model-view's origin.
    void Draw(const Vec3d& centre, double radius, const Color& colour, bool wireframe) const;

private:
    std::vector<float> positions;   // also the normals
    std::vector<unsigned short> indices;
};
