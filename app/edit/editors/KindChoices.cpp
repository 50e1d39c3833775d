/*
 * Offers the registered kinds of one object type as list entries, leaving out the current one.
 */
#include "edit/editors/KindChoices.h"

#include "VornCore/Core.h"
#include "VornCore/Plugin.h"
#include "VornCore/Plugged.h"
#include "VornUI/VornListBoxCallback.h"

#include <vector>

void AppendOtherKinds(VornListBoxCallback* list, OTYPE type, const Plugged* current)
{
    if (globalCore == nullptr)
        return;
    const Devidarezid& registry = globalCore->Registry();
    // Collected first, so that the separator is added only when a kind follows it.
    std::vector<Plugin*> kinds;
    for (int i = 0; i < registry.NumPlugins(); ++i)
    {
        Plugin* kind = registry.GetByIndex(i);
        // Kinds are compared by ID; without a current object every kind of the type is offered.
        if (kind->ObjectType() == type && (current == nullptr || kind->ObjectID() != current->ObjectID()))
            kinds.push_back(kind);
    }
    if (kinds.empty())
        return;
    list->Append();
    for (Plugin* kind : kinds)
        list->Append(kind->Name(), kind);
}
