#include "edit/editors/LoadLibraryMaterial.h"

#include <vector>

#include "VornCore/Core.h"
#include "VornCore/CoreTypes.h"
#include "VornCore/POcean.h"

Material* LoadLibraryMaterial(VornInputStream* in)
{
    if (in == nullptr || globalCore == nullptr)
        return nullptr;
    std::vector<Plugged*> loaded;
    std::vector<Plugged*> created;
    if (globalCore->LoadFromLibrary(loaded, *in, &created) == 0 || loaded.empty())
        return nullptr;
    auto* ocean = dynamic_cast<POcean*>(loaded.front());
    if (ocean == nullptr || ocean->ObjectType() != OT_RENDER_OBJECT)
    {
        for (auto it = created.rbegin(); it != created.rend(); ++it)
            globalCore->Delete(*it);
        return nullptr;
    }
    // The material and what drives it stay in the world; the ocean goes.
    Material* material = ocean->GetMaterial();
    globalCore->Delete(ocean);
    return material;
}
