/*
 * Ties a watcher's registration with its object to its own lifetime and answers both a change and
 * the object's destruction by discarding the globe's map.
 */
#include "browse/panels/VornGPSCallback.h"

#include "browse/panels/VornGPS.h"

#include "VornCore/ParamObj.h"

VornGPSCallback::VornGPSCallback(VornGPS* globe, ParamObj* watched) : owner(globe), object(watched)
{
    memberID = -1;
    if (object != nullptr)
        object->RegisterCallback(this);
}

VornGPSCallback::~VornGPSCallback()
{
    if (object != nullptr && object->CurrentlyRegistered(this))
        object->DeRegisterCallback(this);
}

void VornGPSCallback::HaveChanged(int) { owner->ResetMap(); }

void VornGPSCallback::Destroying()
{
    if (object != nullptr && object->CurrentlyRegistered(this))
        object->DeRegisterCallback(this);
    // Null here keeps the destructor, run by ForgetCallback, from touching the dying object.
    object = nullptr;
    VornGPS* globe = owner;
    globe->ResetMap();
    // Deletes this watcher: nothing of it is touched afterwards.
    globe->ForgetCallback(this);
}
