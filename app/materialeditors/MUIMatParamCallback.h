#pragma once

#include "VornUtil/ParamObjUICallback.h"

class MUITextureLeaf;
class ParamObj;
class RenderObject;
class VornMUIMaterialEdit;

// Ties a material editor to where its material is plugged: a slot of an
// owner or a render object's material. It retitles the editor, rebinds it
// when another material is plugged there and closes it when the owner, the
// render object or the editor's texture leaf goes away.
class MUIMatParamCallback : public ParamObjUICallback
{
public:
    enum Mode
    {
        WatchingSlot = 0,
        WatchingRenderObject = 1,
        Detached = 2
    };

    MUIMatParamCallback() = default;
    MUIMatParamCallback(const MUIMatParamCallback&) = delete;
    MUIMatParamCallback& operator=(const MUIMatParamCallback&) = delete;
    ~MUIMatParamCallback() override;

    void AttachRenderObject(VornMUIMaterialEdit* editor, RenderObject* object);
    void AttachSlot(VornMUIMaterialEdit* editor, ParamObj* owner, int slot, MUITextureLeaf* leaf);
    void AttachSlot(VornMUIMaterialEdit* editor, ParamObj* owner, int slot, RenderObject* object);
    void Detach();

    void HaveChanged(int index) override;
    void Destroying() override;
    void GainFocus() override;
    void LooseFocus() override {}
    void Close() override;
    UI_VIEWER_TYPE Type() override { return UIV_MATERIAL_EDITOR; }

    Mode GetMode() const { return mode; }
    ParamObj* GetOwner() const { return owner; }
    int GetSlot() const { return slot; }
    RenderObject* GetRenderObject() const { return renderObject; }
    MUITextureLeaf* GetTexLeaf() const { return texLeaf; }
    VornMUIMaterialEdit* GetEditor() const { return editor; }

private:
    void WatchSlot(VornMUIMaterialEdit* editor, ParamObj* owner, int slot, MUITextureLeaf* leaf,
                   RenderObject* object);
    void Register();

    Mode mode = Detached;
    ParamObj* owner = nullptr;
    int slot = -1;
    RenderObject* renderObject = nullptr;
    MUITextureLeaf* texLeaf = nullptr;
    VornMUIMaterialEdit* editor = nullptr;
};
