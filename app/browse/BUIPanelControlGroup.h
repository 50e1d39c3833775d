#pragma once

#include "VornUI/VornControlGroup1ofN.h"
#include "browse/ControlGroup.h"

class MenuPanel;

// The browse panel tabs: a pressed tab shows its panel.
class BUIPanelControlGroup : public ControlGroup<MenuPanel, VornControlGroup1ofN>
{
public:
    using ControlGroup::ControlGroup;
    ~BUIPanelControlGroup() override;

    using VornControlGroup1ofN::ControlSelected;
    void ControlSelected(unsigned id, VornControl* control) override;
};
