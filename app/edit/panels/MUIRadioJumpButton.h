#pragma once

#include "edit/panels/MUIRadioPauseButton.h"

// The real-time renderer's start button: on while the program runs.
class MUIRadioJumpButton : public MUIRadioPauseButton
{
public:
    ~MUIRadioJumpButton() override;

protected:
    bool OnWhenPaused() const override { return false; }
};
