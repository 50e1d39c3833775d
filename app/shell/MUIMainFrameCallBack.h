#pragma once

#include <string>

#include "VornUtil/ParamObjUICallback.h"

class VornMUIHQ;

// Watches the edit mode's selected object and shows its name in the
// message line over the 3-D view; a rename shows the new name and lets the
// panels follow the selection again.
class MUIMainFrameCallBack : public ParamObjUICallback
{
public:
    explicit MUIMainFrameCallBack(VornMUIHQ* owner) : owner(owner) {}
    ~MUIMainFrameCallBack() override;
    MUIMainFrameCallBack(const MUIMainFrameCallBack&) = delete;
    MUIMainFrameCallBack& operator=(const MUIMainFrameCallBack&) = delete;

    void HaveChanged(int index) override;
    void Destroying() override;
    UI_VIEWER_TYPE Type() override { return UIV_MAIN_FRAME; }

    // Null watches nothing and clears the name.
    void SetObject(ParamObj* object);
    ParamObj* GetObject() const { return watched; }
    const std::string& GetShownName() const { return shownName; }

private:
    void StopWatching();

    VornMUIHQ* owner;
    std::string shownName;
    ParamObj* watched = nullptr;
};
