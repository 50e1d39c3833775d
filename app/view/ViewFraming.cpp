/*
 * Copies the framing values out of one camera and writes them to another later, keeping no pointer
 * to the first.
 */
#include "view/ViewFraming.h"

#include "VornCore/Camera.h"

ViewFraming::ViewFraming(const Camera* camera)
{
    if (camera == nullptr)
        return;
    viewPlaneScale[0] = camera->viewPlaneScale[0];
    viewPlaneScale[1] = camera->viewPlaneScale[1];
    aspect = camera->GetAspect();
    imageWidth = camera->imageWidth;
    imageHeight = camera->imageHeight;
}

void ViewFraming::ApplyTo(Camera& camera, FunContext* ctx) const
{
    camera.viewPlaneScale[0] = viewPlaneScale[0];
    camera.viewPlaneScale[1] = viewPlaneScale[1];
    camera.imageWidth = imageWidth;
    camera.imageHeight = imageHeight;
    camera.SetAspect(aspect, ctx);
    // Comes after the scale, size and aspect are set, so the update sees the full framing.
    camera.Update(-1, ctx);
    camera.Invalidate();
}
