#pragma once

#include <memory>

#include "VornCore/DrawRecord.h"

class Core;

// The world's surroundings in the 3-D view, in fixed-function OpenGL with
// vertex arrays: the star backdrop, the sun, moons and rings behind the
// scene, cloud layers over it, and the parts of moons and rings that stand
// in front of the planet. Places and sizes are the renderer's.
//
// One per GL context (it keeps textures); call with that context current.
// Meshes and textures are cached and rebuilt only when the objects'
// parameters change (cloud caps also when the eye has moved far enough).
// The caller loads the scene's model-view (eye-relative when the record
// says so); the far passes set their own projection and restore it.
class EnvironmentDrawing
{
public:
    EnvironmentDrawing();
    ~EnvironmentDrawing();
    EnvironmentDrawing(const EnvironmentDrawing&) = delete;
    EnvironmentDrawing& operator=(const EnvironmentDrawing&) = delete;

    // How bright the sky is where stars would show: the mean of r + g + b of
    // the sky colours drawn this frame. Stars fade out as it rises.
    void SetSkyLight(double light) { skyLight = light; }
    // Stars that the current sky lets through (0 none .. 1 all).
    double StarVisibility() const;

    // Behind everything of the scene: stars, sun, moons and rings, hidden
    // where the planet stands in front of them. Leaves the depth buffer
    // cleared for the scene.
    void DrawFar(Core& core, const DrawRecord& record);
    // After the scene's solid objects, with the scene's projection: the
    // cloud layers, translucent, farthest first, lit and seen through the
    // air as a render shows them.
    void DrawClouds(Core& core, const DrawRecord& record);
    // Last: the parts of moons and rings nearer than the planet behind them.
    void DrawNearSide(Core& core, const DrawRecord& record);

private:
    struct Caches;
    std::unique_ptr<Caches> caches;
    double skyLight = 0.0;
};
