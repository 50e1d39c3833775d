// Placing objects under the mouse for the edit-mode view.
#include <wx/utils.h>

#include "VornCore/Camera.h"
#include "VornCore/Core.h"
#include "VornCore/Placed.h"
#include "VornCore/PreviewObject.h"
#include "VornCore/ScenePicker.h"
#include "VornOhNo/ErrorReports.h"
#include "services/App.h"
#include "view/ViewHost.h"
#include "view/VornGLCanvas.h"

namespace
{
// Gives null unless there is a core, a current camera and a positive image size, so callers need
// only one test before dividing by that size.
Camera* PlacementCamera()
{
    Camera* camera = globalCore != nullptr ? globalCore->GetCurrentCamera() : nullptr;
    return camera != nullptr && camera->imageWidth > 0 && camera->imageHeight > 0 ? camera : nullptr;
}

Vec2d ImagePoint(const Camera& camera, const wxMouseEvent& event)
{
    // The mouse counts pixels downwards while screen points run 0 to 1 upwards: y 150 in an image
    // 600 high becomes 0.75.
    return Vec2d(static_cast<double>(event.GetX()) / camera.imageWidth,
                 1.0 - static_cast<double>(event.GetY()) / camera.imageHeight);
}
} // namespace

bool VornGLCanvas::PlacementPoint(const wxMouseEvent& event, Vec3d& point)
{
    Camera* camera = PlacementCamera();
    if (camera == nullptr)
        return false;
    const Vec2d s = ImagePoint(*camera, event);
    wxBusyCursor busy;
    Vec3d hit;
    const bool picked = ScenePicker::Pick(s, camera, hit);
    // The fallback depth for a press that hits nothing close: near 1 and far 1001 give 31.
    pendingDepth = 0.03 * camera->farClip + 0.97 * camera->nearClip;
    point = camera->ScreenPoint(s, pendingDepth);
    const Vec3d eye = camera->Position();
    // A hit farther off than the fallback point is ignored. A nearer one also sets pendingDepth,
    // so the later drag and release keep the object at the depth of the press.
    if (picked && (hit - eye).Length() < (point - eye).Length())
    {
        pendingDepth = (hit - eye).Length();
        point = hit;
    }
    return true;
}

bool VornGLCanvas::DropMovedObject(wxMouseEvent& event)
{
    Vec3d p;
    auto* placed = dynamic_cast<Placed*>(GlobalAppState.movedObject);
    if (placed != nullptr && PlacementPoint(event, p))
    {
        // Row 3 of a matrix holds the translation, so the object keeps its rotation and scale.
        for (int k = 0; k < 3; ++k)
            placed->transform.m[3][k] = p[k];
        int singular = 0;
        placed->inverse = placed->transform.Invert(singular, 1e-16);
        if (singular != 0)
            dprintf("matrix inversion failed");
    }
    // The move ends here whether or not a point was found, so the next press does not drop the
    // object again.
    SetCursor(wxNullCursor);
    GlobalAppState.movedObject = nullptr;
    return true;
}

bool VornGLCanvas::PlacePendingObject(wxMouseEvent& event)
{
    host.SetExpandCursor();
    // Set before anything can fail. A false return makes the press handler cancel the creation.
    placingObject = true;
    Plugged* object = GlobalAppState.pendingObject;
    auto* pending = dynamic_cast<PendingObject*>(object);
    auto* placed = dynamic_cast<Placed*>(object);
    Vec3d p;
    if ((pending == nullptr && placed == nullptr) || !PlacementPoint(event, p))
        return false;
    // Upright on the planet where it lands.
    Matrix frame = globalCore->PlanetSpace(p);
    // An object that is both kinds is treated as a PendingObject, which takes the frame and the
    // point separately.
    if (pending != nullptr)
        return pending->PlaceAt(frame, p, globalCore->BaseFunContext()) != 0;
    // A plain Placed object takes its turn and position from one matrix, so the landing point goes
    // into the translation row.
    for (int k = 0; k < 3; ++k)
        frame.m[3][k] = p[k];
    placed->SetPlacement(frame);
    return true;
}

bool VornGLCanvas::MovePendingObject(wxMouseEvent& event)
{
    Plugged* object = GlobalAppState.pendingObject;
    auto* pending = dynamic_cast<PendingObject*>(object);
    auto* placed = dynamic_cast<Placed*>(object);
    const Camera* camera = PlacementCamera();
    if ((pending == nullptr && placed == nullptr) || camera == nullptr)
        return false;
    // No new pick while dragging: the pointer slides the object at the depth set by the press, so
    // PlacePendingObject has to run first.
    const Vec3d p = camera->ScreenPoint(ImagePoint(*camera, event), pendingDepth);
    if (pending != nullptr)
        return pending->MoveTo(p, globalCore->BaseFunContext()) != 0;
    placed->SetTranslation(p);
    return true;
}

bool VornGLCanvas::FinishPendingObject(wxMouseEvent& event)
{
    wxBusyCursor busy;
    placingObject = false;
    auto* pending = dynamic_cast<PendingObject*>(GlobalAppState.pendingObject);
    const Camera* camera = PlacementCamera();
    // Objects without a finishing step of their own just take the last position. A lost camera
    // also goes this way and comes back as false.
    if (pending == nullptr || camera == nullptr)
        return MovePendingObject(event);
    const Vec3d p = camera->ScreenPoint(ImagePoint(*camera, event), pendingDepth);
    return pending->FinishAt(p, globalCore->BaseFunContext()) != 0;
}
