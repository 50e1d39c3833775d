/*
 * Fills a camera list whose entries carry their camera's pointer, and tells whether such a pointer
 * still belongs to the world.
 */
#include "edit/panels/CameraChoices.h"

#include "VornCore/Camera.h"
#include "VornCore/Core.h"
#include "VornUI/VornListBox.h"
#include "edit/editors/VornMUICameraEdit.h"

void FillCameraChoices(VornListBox* box)
{
    Camera* current = globalCore != nullptr ? globalCore->GetCurrentCamera() : nullptr;
    // This returns before the box is cleared, so without a current camera the old entries stay.
    if (box == nullptr || current == nullptr)
        return;
    box->ClearAll();
    box->Append(current->Name(), current);
    const TList<Camera*>& cameras = globalCore->Cameras();
    if (cameras.Count() > 1)
        box->Append();
    for (int i = 0; i < cameras.Count(); ++i)
    {
        Camera* camera = cameras.GetAt(i);
        // The current camera already stands at the top, and the camera editor's hidden one is not
        // offered.
        if (camera != nullptr && camera != current && camera->ObjectID() != VornMUICameraEdit::HiddenCameraId)
            box->Append(camera->Name(), camera);
    }
    box->SetSelected(0, false);
}

bool IsWorldCamera(const Camera* camera)
{
    if (globalCore == nullptr || camera == nullptr)
        return false;
    const TList<Camera*>& cameras = globalCore->Cameras();
    // Only addresses are compared, so the pointer of a camera that is gone can still be tested.
    for (int i = 0; i < cameras.Count(); ++i)
        if (cameras.GetAt(i) == camera)
            return true;
    return false;
}
