#pragma once

#include <memory>

#include "VornUI/VornRadioButton.h"

class MUIRadioPauseButtonControlGroup;

// The real-time renderer's pause button: on while the program is paused.
// It sits in a one-of-N group of its own and follows the pause hints of the
// application's control group.
class MUIRadioPauseButton : public VornRadioButton
{
public:
    MUIRadioPauseButton();
    ~MUIRadioPauseButton() override;

    using VornRadioButton::Create;
    virtual bool Create(const VornwxBitmapCache* images, int x, int y, wxWindow* parent);
    void OnUpdate(unsigned id, VornControl* source, VornControlHint* hint) override;

protected:
    // Whether the button is on while the program is paused.
    virtual bool OnWhenPaused() const { return true; }

private:
    std::unique_ptr<MUIRadioPauseButtonControlGroup> ownGroup;
    bool registered = false;
};
