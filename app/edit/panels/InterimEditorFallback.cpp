/*
 * Maps two editor ids to members of the current core's world; another id, or no core at all, gives
 * null.
 */
#include "edit/panels/InterimEditorFallback.h"

#include "VornCore/Core.h"
#include "VornCore/Environment.h"
#include "VornCore/SkyObject.h"

Plugged* InterimEditorFallback::WorldMember(int editorId)
{
    const Core* core = GlobalCore();
    if (core == nullptr)
        return nullptr;
    switch (editorId)
    {
    case 110: // sky
        // The atmosphere wins, and the sky is the second choice.
        if (core->GetAtmosphere() != nullptr)
            return core->GetAtmosphere();
        return core->Sky();
    case 115: // stars
        return core->GetBackdrop();
    default:
        return nullptr;
    }
}
