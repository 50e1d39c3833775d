#pragma once

#include "VornUtil/ParamObjUICallback.h"

#include <string>

class Param;
class ParamObj;
class VornPUIGraphEdit;

// Ties a graph editor to the parameter it edits: keeps the editor's title
// current, follows changes of the parameter's owner and closes the editor
// when the owner goes away or its parameter set is about to change.
class PUIParamCallback : public ParamObjUICallback
{
public:
    PUIParamCallback() = default;
    PUIParamCallback(const PUIParamCallback&) = delete;
    PUIParamCallback& operator=(const PUIParamCallback&) = delete;
    ~PUIParamCallback() override;

    void HaveChanged(int index) override;
    void Destroying() override;
    void GainFocus() override;
    void LooseFocus() override {}
    void Close() override;
    UI_VIEWER_TYPE Type() override { return UIV_FUNCTION_GRAPH; }
    void PrepareForParameterSetChange(ParamObj* object) override;

    void Attach(VornPUIGraphEdit* editor, ParamObj* owner, int index, Param* requested);
    void Detach();
    // "OWNER:PARAMETER" in capitals; empty when unbound.
    std::string GetShortTitle() const;
    void UpdateTitle();

    VornPUIGraphEdit* GetEditor() const { return editor; }
    ParamObj* GetOwner() const { return owner; }
    int GetIndex() const { return index; }
    Param* GetRequestedParam() const { return requested; }

private:
    VornPUIGraphEdit* editor = nullptr;
    ParamObj* owner = nullptr;
    int index = -1;
    Param* requested = nullptr;
};
