#pragma once

#include "VornUtil/ParamObjUICallback.h"

#include <functional>

class ParamObj;

// Tells an editor that the texture it shows is being deleted, while the
// texture is still whole: the parameters it drove hear of it only later,
// from its destructor, and their watchers then ask the editor about it.
class EditedTextureWatch : public ParamObjUICallback
{
public:
    explicit EditedTextureWatch(std::function<void()> going);
    ~EditedTextureWatch() override;
    EditedTextureWatch(const EditedTextureWatch&) = delete;
    EditedTextureWatch& operator=(const EditedTextureWatch&) = delete;

    // Watches object instead (null: nothing).
    void Watch(ParamObj* object);
    void Destroying() override;

private:
    ParamObj* watched = nullptr;
    std::function<void()> going;
};
