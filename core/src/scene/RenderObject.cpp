/*
 * Gives scene objects their default behaviour and sends ray tests and turns to the code that fits
 * the object's kind. Satellites go to FarObjectShapes; other objects are tested by PrimitiveShapes
 * and turned through their transform. Many defaults do nothing or report nothing, leaving a
 * derived class to override what it supports.
 */
#include "VornCore/RenderObject.h"

#include <algorithm>

#include "VornCore/Camera.h"
#include "VornCore/CoreCallback.h"
#include "VornCore/DrawRecord.h"
#include "VornCore/Satellite.h"
#include "picking/FarObjectShapes.h"
#include "picking/PrimitiveShapes.h"

CoreCallback::~CoreCallback() = default;

DrawRecord::DrawRecord(bool wire, const Camera* cam, bool relative)
    : wireframe(wire), camera(cam), eye(cam != nullptr ? cam->Position() : Vec3d(0.0, 0.0, 0.0)),
      eyeRelative(relative)
{
}

RenderObject::RenderObject() = default;

RenderObject::~RenderObject() = default;

OTYPE RenderObject::ObjectType() const { return OT_RENDER_OBJECT; }

int RenderObject::UpdateForCamera(Camera*, FunContext*) { return 1; }

void RenderObject::Draw(const DrawRecord&) {}

bool RenderObject::RayTest(const Vec3d& origin, const Vec3d& direction, Vec3d& hit) const
{
    // The type first: a cast across the library costs more than most shape tests.
    if (ObjectType() == OT_SATELLITE)
        if (const auto* far = dynamic_cast<const Satellite*>(this))
            return FarObjectShapes::RayTest(*far, origin, direction, hit);
    return PrimitiveShapes::RayTest(*this, origin, direction, hit);
}

// Turns the screen point into a ray and leaves the test to the overload above, so both give the
// same answer for the same ray.
bool RenderObject::RayTest(const Camera& camera, const Vec2d& screen, Vec3d& hit) const
{
    Vec3d origin, direction;
    camera.ScreenRay(screen, origin, direction);
    return RayTest(origin, direction, hit);
}

void RenderObject::RotateBy(const Matrix& rotation)
{
    if (auto* far = dynamic_cast<Satellite*>(this))
        FarObjectShapes::Turn(*far, rotation);
    else
        SetPlacement(rotation * transform);
}

int RenderObject::KeyAction(int) { return 0; }

BBox3d RenderObject::BoundingBox() const { return BBox3d(Vec3d(0.0, 0.0, 0.0), Vec3d(0.0, 0.0, 0.0)); }

double RenderObject::MaxDimension() const { return (BoundingBox() * transform).MaxDimension(); }

// The longest of the first three rows, so rows of length 1, 2 and 0.5 give 2; the fourth row, the
// translation, is left out.
double RenderObject::SizeFactor() const
{
    double longest = 0.0;
    for (int r = 0; r < 3; ++r)
        longest = std::max(longest, Vec3d(transform.m[r][0], transform.m[r][1], transform.m[r][2]).Length());
    return longest;
}

// False means no triangles, and both arrays stay untouched.
bool RenderObject::ObjectTriangles(std::vector<Vec3d>&, std::vector<unsigned>&) const { return false; }

// A null object is ignored, but a null material is stored like any other.
void RenderObject::SetMaterial(RenderObject* object, Material* m)
{
    if (object != nullptr)
        object->material = m;
}
