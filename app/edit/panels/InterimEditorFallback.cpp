#include "edit/panels/InterimEditorFallback.h"

#include "VornCore/Core.h"
#include "VornCore/Environment.h"
#include "VornCore/PlanetBody.h"
#include "VornCore/POcean.h"
#include "VornCore/Plugged.h"
#include "VornCore/SkyObject.h"

namespace
{
constexpr unsigned SunPluginId = 0x20015;
constexpr int SatelliteType = 17;

Plugged* FirstSun(const Core& core)
{
    const auto& objects = core.WorldObjects();
    for (int i = 0; i < objects.Count(); ++i)
    {
        Plugged* object = objects.GetAt(i);
        if (object->ObjectID() == SunPluginId && static_cast<int>(object->ObjectType()) == SatelliteType)
            return object;
    }
    return nullptr;
}
} // namespace

Plugged* InterimEditorFallback::WorldMember(int editorId)
{
    const Core* core = GlobalCore();
    if (core == nullptr)
        return nullptr;
    switch (editorId)
    {
    case 102: // sun
        return FirstSun(*core);
    case 110: // sky
        if (core->GetAtmosphere() != nullptr)
            return core->GetAtmosphere();
        return core->Sky();
    case 111: // land
        return core->PlanetObject();
    case 112: // water
        return core->OceanObject();
    case 115: // stars
        return core->GetBackdrop();
    default:
        return nullptr;
    }
}
