#pragma once

#include "VornUI/VornControlGroupValue.h"

class VornLogPanelWidget;

// The log panel's movie slider: dragging it seeks the camera path.
class BUILogMovieSliderCG : public VornControlGroupValue
{
public:
    explicit BUILogMovieSliderCG(VornLogPanelWidget* panel);
    ~BUILogMovieSliderCG() override;

    void ControlDrag(unsigned id, VornControl* control) override;

private:
    VornLogPanelWidget* panel;
};
