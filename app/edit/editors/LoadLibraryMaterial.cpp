/*
 * Loads an ocean item into the world and keeps its material. Anything else is taken out again,
 * newest first, and null is returned.
 */
#include "edit/editors/LoadLibraryMaterial.h"

#include <vector>

#include "VornCore/Core.h"
#include "VornCore/CoreTypes.h"
#include "VornCore/POcean.h"

Material* LoadLibraryMaterial(VornInputStream* in, std::vector<Plugged*>* made)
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
    // The material pointer is fetched first, as the ocean cannot be asked once it is deleted.
    // After this line ocean serves only as an address to compare, so that made does not receive a
    // dangling pointer.
    globalCore->Delete(ocean);
    if (made != nullptr)
        for (Plugged* object : created)
            if (object != ocean)
                made->push_back(object);
    return material;
}
