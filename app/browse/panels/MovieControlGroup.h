#pragma once

#include "VornUI/VornControlGroup.h"

class VornMoviePanelWidget;

// The movie panel's close and Clear Movie buttons, acting on release.
class MovieControlGroup : public VornControlGroup
{
public:
    explicit MovieControlGroup(VornMoviePanelWidget* panel) : panel(panel) {}
    ~MovieControlGroup() override;

    using VornControlGroup::ControlUnSelected;
    void ControlUnSelected(unsigned id, VornControl* control) override;

private:
    VornMoviePanelWidget* panel;
};
