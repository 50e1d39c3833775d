#pragma once

#include "VornUI/VornListButton.h"

// A navigation model's tool button with a list of its speeds: the first
// click selects the model (the button turns on in its one-of-N group), a
// click on the selected button opens the list of speeds.
class VornNavModeButton : public VornListButton
{
public:
    using VornListButton::VornListButton;
    ~VornNavModeButton() override;

protected:
    void OnMouseButton() override;
};
