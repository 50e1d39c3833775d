#pragma once

#include "VornUtil/Vec3d.h"

class Camera;

// What a world object's draw call is told by the 3-D view.
struct DrawRecord
{
    DrawRecord(bool wire, const Camera* cam, bool relative);

    bool wireframe = false;
    const Camera* camera = nullptr;
    // The eye position; with eyeRelative the model-view matrix has the eye at
    // the origin and objects draw at (position - eye).
    Vec3d eye{0.0, 0.0, 0.0};
    bool eyeRelative = false;
    bool selected = false;
};
