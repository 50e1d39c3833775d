#pragma once

class Camera;
class VornListBox;

// The current camera first, a separator when the world has more than one,
// then the world's other cameras; item 0 selected. Nothing without a
// current camera.
void FillCameraChoices(VornListBox* box);

// Whether the camera is still one of the world's.
bool IsWorldCamera(const Camera* camera);
