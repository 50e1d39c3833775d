// Placing objects under the mouse for the edit-mode view.
#include <wx/utils.h>

#include "VornCore/Camera.h"
#include "VornCore/Core.h"
#include "VornCore/Placed.h"
#include "VornCore/RenderObject.h"
#include "VornOhNo/ErrorReports.h"
#include "shell/App.h"
#include "view/VornGLCanvas.h"

namespace
{
// The nearest hit of the ray through s among the visible scene objects.
bool PickScene(const Camera& camera, const Vec2d& s, Vec3d& nearest)
{
    bool found = false;
    double best = 0.0;
    TList<RenderObject*>& scene = globalCore->SceneObjects();
    for (int i = 0; i < scene.Count(); ++i)
    {
        const RenderObject* object = scene.GetAt(i);
        Vec3d hit;
        if (!object->IsVisible() || !object->RayTest(camera, s, hit))
            continue;
        const double d = (hit - camera.Position()).Length();
        if (!found || d < best)
        {
            found = true;
            best = d;
            nearest = hit;
        }
    }
    return found;
}
} // namespace

bool VornGLCanvas::PlacementPoint(const wxMouseEvent& event, Vec3d& point)
{
    Camera* camera = globalCore != nullptr ? globalCore->GetCurrentCamera() : nullptr;
    if (camera == nullptr || camera->imageWidth <= 0 || camera->imageHeight <= 0)
        return false;
    const Vec2d s(static_cast<double>(event.GetX()) / camera->imageWidth,
                  1.0 - static_cast<double>(event.GetY()) / camera->imageHeight);
    wxBusyCursor busy;
    Vec3d hit;
    const bool picked = PickScene(*camera, s, hit);
    pendingDepth = 0.03 * camera->farClip + 0.97 * camera->nearClip;
    point = camera->ScreenPoint(s, pendingDepth);
    const Vec3d eye = camera->Position();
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
        for (int k = 0; k < 3; ++k)
            placed->transform.m[3][k] = p[k];
        int singular = 0;
        placed->inverse = placed->transform.Invert(singular, 1e-16);
        if (singular != 0)
            dprintf("matrix inversion failed");
    }
    SetCursor(wxNullCursor);
    GlobalAppState.movedObject = nullptr;
    return true;
}
