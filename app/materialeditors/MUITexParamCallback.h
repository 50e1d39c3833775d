#pragma once

#include "VornUtil/ParamObjUICallback.h"

#include <string>

class MUITextureLeaf;
class Param;
class ParamObj;
class VornMUITextureEdit;

// Ties a texture editor to the parameter whose texture it edits: keeps the
// frame's title and stow tip current, rebinds the editor when the
// parameter's function is replaced and closes it when the owner or the
// leaf goes away.
class MUITexParamCallback : public ParamObjUICallback
{
public:
    static constexpr int Detached = -10;

    MUITexParamCallback() = default;
    MUITexParamCallback(const MUITexParamCallback&) = delete;
    MUITexParamCallback& operator=(const MUITexParamCallback&) = delete;
    ~MUITexParamCallback() override;

    void Attach(VornMUITextureEdit* editor, ParamObj* owner, int index, Param* param, MUITextureLeaf* leaf);
    void Detach();

    void HaveChanged(int changed) override;
    void Destroying() override;
    void GainFocus() override;
    void LooseFocus() override {}
    void Close() override;
    UI_VIEWER_TYPE Type() override { return UIV_TEXTURE_EDITOR; }

    // "OWNER:PARAMETER" in capitals; empty while detached.
    std::string ObjectTitle() const;
    void UpdateTitle();

    VornMUITextureEdit* GetEditor() const { return editor; }
    ParamObj* GetOwner() const { return owner; }
    int GetIndex() const { return index; }
    Param* GetParam() const { return param; }
    MUITextureLeaf* GetTexLeaf() const { return texLeaf; }

private:
    VornMUITextureEdit* editor = nullptr;
    ParamObj* owner = nullptr;
    int index = Detached;
    Param* param = nullptr;
    MUITextureLeaf* texLeaf = nullptr;
};
