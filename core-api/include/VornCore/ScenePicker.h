#pragma once

#include <functional>

#include "VornCore/TList.h"
#include "VornUtil/Vec2d.h"
#include "VornUtil/Vec3d.h"

class Camera;
class Light;
class RenderObject;

// Which object lies under a point of the view: the ray through a normalised
// screen point (y up) tested against the objects of a list.
class ScenePicker
{
public:
    using Filter = std::function<bool(const RenderObject&)>;

    // The nearest hit among the visible objects of the core's scene list;
    // false without a core or camera, or when nothing is hit.
    static bool Pick(const Vec2d& s, const Camera* camera, Vec3d& hit);
    // The object of the list nearest the eye along the ray through s among
    // those the filter lets through (all when it is empty), the first on
    // ties; null when none is hit. hit gets its point.
    static RenderObject* Nearest(const TList<RenderObject*>& list, const Camera& camera, const Vec2d& s,
                                 const Filter& filter, Vec3d& hit);
    // The same among the lights that have a place (point and spot lights).
    static Light* NearestLight(const TList<Light*>& list, const Camera& camera, const Vec2d& s, Vec3d& hit);
};
