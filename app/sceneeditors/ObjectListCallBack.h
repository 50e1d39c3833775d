#pragma once

#include <string>

#include "VornUtil/ParamObjUICallback.h"

class ParamObj;
class VornMUIObjectList;

// Watches one object listed in the object list: a rename moves the object's
// row to its new sorted place, and the object going drops its row. It is
// registered with the object from construction until the object goes or
// the listener is deleted.
class ObjectListCallBack : public ParamObjUICallback
{
public:
    ObjectListCallBack(VornMUIObjectList* list, ParamObj* object);
    ~ObjectListCallBack() override;
    ObjectListCallBack(const ObjectListCallBack&) = delete;
    ObjectListCallBack& operator=(const ObjectListCallBack&) = delete;

    void HaveChanged(int index) override;
    // The list deletes this listener here.
    void Destroying() override;
    UI_VIEWER_TYPE Type() override { return UIV_OBJECT_LIST; }

    ParamObj* GetObject() const { return object; }
    const std::string& GetLastName() const { return lastName; }
    bool IsRegistered() const { return registered; }

private:
    void Deregister();

    VornMUIObjectList* list;
    ParamObj* object;
    std::string lastName;
    bool registered = false;
};
