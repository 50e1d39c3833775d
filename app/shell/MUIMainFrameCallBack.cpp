/*
 * Follows one object at a time through the callback mechanism and passes its name to the owner's
 * message line. SetObject changes the object, HaveChanged reacts to its renaming, and Destroying
 * lets go of it. An owner is optional; without one only the stored name is kept.
 */
#include "shell/MUIMainFrameCallBack.h"

#include "VornCore/ParamObj.h"
#include "VornUtil/NameHelpers.h"
#include "edit/panels/VornMUIHQ.h"

MUIMainFrameCallBack::~MUIMainFrameCallBack() { StopWatching(); }

void MUIMainFrameCallBack::StopWatching()
{
    // watched can be set without a registration, because SetObject does not register when another
    // watcher of this type exists.
    if (watched != nullptr && watched->CurrentlyRegistered(this))
        watched->DeRegisterCallback(this);
}

void MUIMainFrameCallBack::SetObject(ParamObj* object)
{
    if (object == watched)
        return;
    StopWatching();
    watched = object;
    if (object != nullptr)
    {
        // Another watcher of the main frame already follows it.
        if (!object->GetCallbacksOfType(Type()).empty())
            return;
        object->RegisterCallback(this);
        shownName = ToUpper(object->Name());
    }
    else
        shownName.clear();
    if (owner != nullptr)
        owner->SetMessageText(shownName);
}

void MUIMainFrameCallBack::HaveChanged(int index)
{
    if ((index != -1 && index != -2) || watched == nullptr)
        return;
    const std::string name = watched->Name();
    // An unchanged name stops here, so other changes do not trigger SelectionChanged.
    if (name == shownName)
        return;
    shownName = name;
    if (owner != nullptr)
    {
        owner->SetMessageText(name);
        owner->SelectionChanged();
    }
}

void MUIMainFrameCallBack::Destroying()
{
    StopWatching();
    watched = nullptr;
    shownName.clear();
    if (owner != nullptr)
        owner->SetMessageText(shownName);
}
