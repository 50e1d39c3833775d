#pragma once

#include "ArtCanvas.h"

// Planet pictures painted from noise: a planet seen from orbit, a mountain
// landscape with a planet in its sky, and a ringed giant. Each is laid out
// in the frame rectangle (its subject inside, sky or space around it) and
// fills the whole canvas.
struct SceneFrame
{
    double x = 0.0;
    double y = 0.0;
    double width = 1.0;
    double height = 1.0;
};

enum class PlanetScene
{
    Orbit,
    Landscape,
    RingedGiant
};

ArtCanvas PaintPlanetScene(PlanetScene scene, int width, int height, const SceneFrame& frame);
