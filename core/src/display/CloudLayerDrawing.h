#pragma once

#include <functional>
#include <vector>

#include "VornUtil/Color.h"
#include "VornUtil/Vec3d.h"
#include "display/GLTextureName.h"
#include "display/SphereCap.h"
#include "render/CloudShells.h"

// The cloud layers as translucent shells: for each layer, the cap of its
// shell the eye can see over the ground, with a cover texture of the
// renderer's own cloud pattern. A layer's cap and texture are kept until its
// altitude or cover changes or the eye leaves the part of the cap they were
// made for.
class CloudLayerDrawing
{
public:
    static constexpr int CoverSide = 256;

    // layers: the visible layers in the world's order; planetRadius the
    // planet's radius; ground a radius no ground rises above the eye from.
    void Follow(const std::vector<CloudLayerLook>& layers, double planetRadius, const Vec3d& eye, double ground);
    // Draws the layers, farthest from the eye's height first, relative to
    // origin (the model-view's origin in world coordinates), each point in
    // the colour seen gives for it and the layer's colour; depth test is
    // the caller's.
    void Draw(const Vec3d& eye, const Vec3d& origin, bool wireframe,
              const std::function<Color(const Vec3d& point, const Color& colour)>& seen);
    int Count() const { return static_cast<int>(shells.size()); }
    // How many caps and cover textures were made so far: the cache's work.
    long Remakes() const { return remakes; }

private:
    struct Shell
    {
        CloudLayerLook look;
        SphereCap cap;
        GLTextureName cover;
        bool coverStale = true;
    };
    void MakeCover(Shell& shell, const CloudShells& pattern, int index);

    std::vector<Shell> shells;
    // Each vertex's lit colour, for the layer being drawn.
    std::vector<float> colours;
    double radius = 0.0;
    long remakes = 0;
};
