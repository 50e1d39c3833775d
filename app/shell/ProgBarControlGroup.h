#pragma once

#include "VornUI/VornControlGroup.h"

class ProgressBarWidget;

// Hands every press and release of the progress widget's buttons to it.
class ProgBarControlGroup : public VornControlGroup
{
public:
    explicit ProgBarControlGroup(ProgressBarWidget* widget) : widget(widget) {}

    using VornControlGroup::ControlSelected;
    using VornControlGroup::ControlUnSelected;
    void ControlSelected(unsigned id, VornControl* control) override;
    void ControlUnSelected(unsigned id, VornControl* control) override;

private:
    ProgressBarWidget* widget;
};
