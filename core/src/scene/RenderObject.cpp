#include "VornCore/RenderObject.h"

#include "VornCore/Camera.h"
#include "VornCore/CoreCallback.h"
#include "VornCore/DrawRecord.h"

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

bool RenderObject::RayTest(const Vec3d&, const Vec3d&, Vec3d&) const { return false; }

bool RenderObject::RayTest(const Camera& camera, const Vec2d& screen, Vec3d& hit) const
{
    Vec3d origin, direction;
    camera.ScreenRay(screen, origin, direction);
    return RayTest(origin, direction, hit);
}

void RenderObject::SetMaterial(RenderObject* object, Material* m)
{
    if (object != nullptr)
        object->material = m;
}
