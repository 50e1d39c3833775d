/*
 * Passes an object's real name changes and its end on to the list, and gives up the registration
 * once, whether Destroying or the destructor comes first.
 */
#include "sceneeditors/ObjectListCallBack.h"

#include "VornCore/ParamObj.h"
#include "sceneeditors/VornMUIObjectList.h"

namespace
{
constexpr int WholeObject = -1;
constexpr int Renamed = -2;
} // namespace

ObjectListCallBack::ObjectListCallBack(VornMUIObjectList* list, ParamObj* object)
    : list(list), object(object), lastName(object != nullptr ? object->Name() : std::string())
{
    if (object != nullptr)
    {
        object->RegisterCallback(this);
        registered = true;
    }
}

ObjectListCallBack::~ObjectListCallBack()
{
    Deregister();
}

void ObjectListCallBack::Deregister()
{
    if (!registered)
        return;
    registered = false;
    object->DeRegisterCallback(this);
}

void ObjectListCallBack::HaveChanged(int index)
{
    if ((index != WholeObject && index != Renamed) || object == nullptr || list == nullptr)
        return;
    const std::string name = object->Name();
    // A report alone does not prove a new name, so only a difference from the last known one moves
    // the row.
    if (name == lastName)
        return;
    lastName = name;
    list->ObjectRenamed(object);
}

void ObjectListCallBack::Destroying()
{
    Deregister();
    // This has to stay the last step, since the listener is deleted during the call.
    if (list != nullptr)
        list->ObjectGoing(this);
}
