/*
 * Copies the camera's eye and frame into a view, halving fx and fy so that extents run from the
 * image's centre.
 */
#include "CameraView.h"

#include "VornCore/Camera.h"

RenderView CameraView(const Camera& camera, int width, int height)
{
    RenderView view;
    view.eye = camera.Position();
    view.right = camera.GetRight();
    view.up = camera.GetUp();
    view.direction = camera.GetDirection();
    view.halfWidth = camera.fx / 2.0;
    view.halfHeight = camera.fy / 2.0;
    view.width = width;
    view.height = height;
    return view;
}
