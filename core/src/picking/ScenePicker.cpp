/*
 * Finds the object nearest the eye under a screen point. Pick searches the core's scene objects
 * for visible ones through Nearest; Nearest and NearestLight take a list from the caller and share
 * one loop, which casts a single camera ray at every accepted entry.
 */
#include "VornCore/ScenePicker.h"

#include "VornCore/Camera.h"
#include "VornCore/Core.h"
#include "VornCore/Light.h"
#include "VornCore/RenderObject.h"

bool ScenePicker::Pick(const Vec2d& s, const Camera* camera, Vec3d& hit)
{
    if (globalCore == nullptr || camera == nullptr)
        return false;
    const Filter visible = [](const RenderObject& object) { return object.IsVisible(); };
    return Nearest(globalCore->SceneObjects(), *camera, s, visible, hit) != nullptr;
}

namespace
{
template <class T, class Accept>
T* NearestOf(const TList<T*>& list, const Camera& camera, const Vec2d& s, const Accept& accept, Vec3d& hit)
{
    Vec3d origin, direction;
    camera.ScreenRay(s, origin, direction);
    T* nearest = nullptr;
    double best = 0.0;
    for (int i = 0; i < list.Count(); ++i)
    {
        T* object = list.GetAt(i);
        Vec3d point;
        if (object == nullptr || !accept(*object) || !object->RayTest(origin, direction, point))
            continue;
        // Measured between points, so distances compare across kinds whatever parameter each
        // RayTest uses inside.
        const double d = (point - origin).Length();
        // Strictly less, so of two equally near objects the earlier in the list wins; hit is
        // written only here and keeps its old value when nothing is struck.
        if (nearest == nullptr || d < best)
        {
            nearest = object;
            best = d;
            hit = point;
        }
    }
    return nearest;
}
} // namespace

RenderObject* ScenePicker::Nearest(const TList<RenderObject*>& list, const Camera& camera, const Vec2d& s,
                                   const Filter& filter, Vec3d& hit)
{
    return NearestOf(list, camera, s, [&filter](const RenderObject& o) { return !filter || filter(o); }, hit);
}

Light* ScenePicker::NearestLight(const TList<Light*>& list, const Camera& camera, const Vec2d& s, Vec3d& hit)
{
    return NearestOf(list, camera, s, [](const Light&) { return true; }, hit);
}
