#pragma once

#include "VornUI/VornControlGroup1ofN.h"

class MenuPanel;

// The browse panel tabs: a pressed tab shows its panel.
class BUIPanelControlGroup : public VornControlGroup1ofN
{
public:
    explicit BUIPanelControlGroup(MenuPanel* owner);
    ~BUIPanelControlGroup() override;

    virtual bool SetOwner(MenuPanel* owner);
    using VornControlGroup1ofN::ControlSelected;
    void ControlSelected(unsigned id, VornControl* control) override;

private:
    MenuPanel* owner;
};
