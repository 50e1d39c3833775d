#pragma once

// Points the core's current camera straight down without roll, keeping its
// position and heading (the C key in browse and edit mode).
void ResetCameraOrientation();
