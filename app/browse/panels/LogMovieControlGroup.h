#pragma once

#include "VornUI/VornControlGroup.h"

class VornLogPanelWidget;

// The movie entry's buttons: play toggle, go to start and go to end.
class LogMovieControlGroup : public VornControlGroup
{
public:
    explicit LogMovieControlGroup(VornLogPanelWidget* panel);
    ~LogMovieControlGroup() override;

    using VornControlGroup::ControlSelected;
    using VornControlGroup::ControlUnSelected;
    void ControlSelected(unsigned id, VornControl* control) override;
    void ControlUnSelected(unsigned id, VornControl* control) override;

private:
    void PlayToggleOff();

    VornLogPanelWidget* panel;
};
