#include "ZarnSunDir.h"

#include "VornCore/FunContext.h"
#include "VornCore/Light.h"

namespace
{
// Lights whose direction is shorter than this give none.
constexpr double MinDirection2 = 1e-10;
} // namespace

ZarnSunDir::ZarnSunDir() : PointNode(Identity, 0) {}

void ZarnSunDir::Natural(Vec3d& r, FunContext* c)
{
    Vec3d found(0.0, 0.0, 0.0);
    // Indexed access: the list's own cursor belongs to whoever walks it around us.
    if (const TList<Light*>* lights = c->lights)
    {
        for (int i = 0; i < lights->Count(); ++i)
        {
            const Light* light = lights->GetAt(i);
            if (!light)
                break;
            const Vec4d t = light->HomogeneousPosition();
            if (t.w == 0.0 && t.x * t.x + t.y * t.y + t.z * t.z + t.w * t.w > MinDirection2)
                found = Vec3d(t.x, t.y, t.z);
        }
    }
    r = -found;
}
