#pragma once

#include <functional>

#include "VornUI/VornSimpleScrollBar.h"

// The scroll bar of the States editor's slider list: a moved slider hands
// its value (0 at the first state, 1 at the last rows) to the list.
class StateSliderScrollBar : public VornSimpleScrollBar
{
public:
    explicit StateSliderScrollBar(std::function<void(double)> moved);

protected:
    void OnSliderChange() override;

private:
    std::function<void(double)> moved;
};
