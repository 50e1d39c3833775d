/*
 * Keeps this callback registered on at most one object, moving it when the target changes, and
 * runs a stored function when that object reports its end.
 */
#include "materialeditors/EditedTextureWatch.h"

#include "VornCore/ParamObj.h"

#include <utility>

EditedTextureWatch::EditedTextureWatch(std::function<void()> going) : going(std::move(going)) {}

EditedTextureWatch::~EditedTextureWatch()
{
    Watch(nullptr);
}

void EditedTextureWatch::Watch(ParamObj* object)
{
    if (watched == object)
        return;
    if (watched != nullptr && watched->CurrentlyRegistered(this))
        watched->DeRegisterCallback(this);
    watched = object;
    if (watched != nullptr && !watched->CurrentlyRegistered(this))
        watched->RegisterCallback(this);
}

void EditedTextureWatch::Destroying()
{
    // Lets go first, so watched is already null when going runs.
    Watch(nullptr);
    going();
}
