#pragma once

#include <functional>

#include "RenderView.h"
#include "TerrainSurface.h"
#include "terrain/TerrainPatch.h"
#include "VornCore/FunContext.h"

class PlanetBody;
class RayEngine;

// The planet's ground as triangles for one image: cube-sphere patches split
// until a vertex step seen from the eye spans at most a given number of
// pixels; ground outside the view stays coarse, for shadows.
class TerrainTessellator
{
public:
    TerrainTessellator(const PlanetBody& planet, const FunContext& base, const TerrainLook& look);
    // Adds the ground to the engine as one mesh (vertices relative to the
    // eye) and fills out; false when keepGoing answered false.
    bool Build(const RenderView& view, double maxStepPixels, const std::function<bool()>& keepGoing,
               RayEngine& engine, TerrainSurface& out);
    long Triangles() const;
    int Patches() const;

private:
    const PlanetBody& planet;
    const FunContext& base;
    TerrainLook look;
    long triangles = 0;
    int patches = 0;
};
