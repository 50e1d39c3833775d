#pragma once

#include "VornUI/VornSimpleScrollBar.h"

class VornMainMUITreeControl;

// The tree panel's scroll bar: a moved slider scrolls the panel's rows.
class VornTreeRootScrollControl : public VornSimpleScrollBar
{
public:
    void SetPanel(VornMainMUITreeControl* owner) { panel = owner; }
    VornMainMUITreeControl* GetPanel() const { return panel; }

protected:
    void OnSliderChange() override;

private:
    VornMainMUITreeControl* panel = nullptr;
};
