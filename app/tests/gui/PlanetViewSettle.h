#pragma once

#include <gtest/gtest.h>

#include "VornCore/Camera.h"
#include "VornCore/Core.h"
#include "VornCore/PlanetBody.h"
#include "view/MainGLWindow.h"

// Draws until the planet's mesh has every patch it wants, of the latest
// heights and colours.
inline void SettlePlanetView(MainGLWindow& view, Camera* camera)
{
    PlanetBody& planet = *globalCore->PlanetObject();
    bool settled = false;
    for (int frame = 0; frame < 3000 && !settled; ++frame)
    {
        view.Paint();
        settled = frame > 1 && planet.UpdateForCamera(camera, globalCore->BaseFunContext()) == 1;
    }
    EXPECT_TRUE(settled);
}
