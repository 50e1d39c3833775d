#pragma once

#include "RenderView.h"

class Camera;

// The full image of width x height pixels as the camera sees it: its eye,
// frame and half the frustum extents, so the terrain is split for the same
// rays Camera::ScreenRay gives.
RenderView CameraView(const Camera& camera, int width, int height);
