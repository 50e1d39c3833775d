/*
 * Moves the global core's current camera to one fixed pose, so globalCore must already be set up.
 */
#pragma once

#include <algorithm>

#include "VornCore/Camera.h"
#include "VornCore/Core.h"

// The camera 1 km above the default start point, looking along the ground.
inline void PlaceCameraOneKilometreUp()
{
    Core& core = *globalCore;
    Camera& camera = *core.GetCurrentCamera();
    Vec3d where(1.0, -0.001, 0.01);
    where.Normalize();
    // Where the terrain lies below sea level, height counts from the water.
    const double ground = std::max(core.PlanetHeight(where * core.PlanetRadius(), 1.0),
                                   core.PlanetRadius() + core.SeaLevel());
    FunContext* ctx = core.BaseFunContext();
    camera.SetPosition(where * (ground + 1000.0), ctx);
    // Dotted with where, this gives about -0.002, so the view is almost level.
    camera.SetOrientation(Vec3d(0.0, 1.0, -0.08), where, ctx);
    camera.Invalidate();
    core.UpdateClipPlanes();
}
