#pragma once

#include "VornUI/VornControlGroup.h"

class VornMUIRenderWindow;

// The tool bar of the edit-mode render image window: save, stop, pan, zoom
// and pause reach the window through it.
class VornMUIRenderControlGroup : public VornControlGroup
{
public:
    explicit VornMUIRenderControlGroup(VornMUIRenderWindow* window) : window(window) {}

    using VornControlGroup::ControlSelected;
    using VornControlGroup::ControlUnSelected;
    void ControlSelected(unsigned id, VornControl* control) override;
    void ControlUnSelected(unsigned id, VornControl* control) override;

private:
    VornMUIRenderWindow* window;
};
