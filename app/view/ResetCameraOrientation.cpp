/*
 * Sets the current camera's pitch to -1 and its roll to 0 and invalidates it; without a core or
 * camera nothing happens.
 */
#include "view/ResetCameraOrientation.h"

#include "VornCore/Camera.h"
#include "VornCore/Core.h"

void ResetCameraOrientation()
{
    Camera* camera = globalCore != nullptr ? globalCore->GetCurrentCamera() : nullptr;
    if (camera == nullptr)
        return;
    camera->SetPitchRoll(-1.0, 0.0);
    camera->Invalidate();
}
