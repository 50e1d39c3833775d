/*
 * Creates the two preview lights through the core's registry and sets their colours and direction.
 * The object owns the lights, while the list handed to preview passes holds plain pointers to
 * them, so it must outlive those passes.
 */
#include "materialeditors/PreviewLights.h"

#include "VornCore/Core.h"
#include "VornCore/Light.h"
#include "VornCore/Param.h"
#include "VornCore/Plugged.h"
#include "VornUtil/Color.h"
#include "VornUtil/Vec3d.h"

PreviewLights::PreviewLights(Core* core)
{
    if (core == nullptr)
        return;
    FunContext* base = core->BaseFunContext();
    // The direction is the negated fall direction at unit length: 0.5 / 1.1057 gives 0.4522 and
    // 0.85 / 1.1057 gives 0.7688.
    if (Light* distant = Make(*core, DistantLightID))
    {
        // The light falls along (0.5, 0.5, -0.85), onto the sample from
        // above; the core's "Direction" names where the light is.
        if (Param* direction = distant->GetParam(0))
            direction->Set(Vec3d(-0.4522156316461346, -0.4522156316461346, 0.7687665737984288), base);
        if (Param* colour = distant->GetParam(1))
            colour->Set(Color(0.9, 0.9, 0.8), base);
    }
    if (Light* ambient = Make(*core, AmbientLightID))
        if (Param* colour = ambient->GetParam(0))
            colour->Set(Color(0.1, 0.1, 0.3), base);
}

PreviewLights::~PreviewLights() = default;

Light* PreviewLights::Make(Core& core, unsigned id)
{
    // Holds the new object until its type is known, so one that is not a Light is destroyed on the
    // early return.
    std::unique_ptr<Plugged> made(core.Registry().Create(id));
    auto* light = dynamic_cast<Light*>(made.get());
    if (light == nullptr)
        return nullptr;
    made.release();
    owned.emplace_back(light);
    lights.Add(light);
    return light;
}
