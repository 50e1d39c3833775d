#pragma once

#include "VornUI/VornControlGroup.h"

class MoonPanelWidget;

// The moon editor's buttons: every report of the "Increase Scale" button
// (at the press and at each repeat) widens the strip's scale once.
class VornMUIMoonControlGroup : public VornControlGroup
{
public:
    explicit VornMUIMoonControlGroup(MoonPanelWidget* strip);

    using VornControlGroup::ControlSelected;
    void ControlSelected(unsigned id, VornControl* control) override;

private:
    MoonPanelWidget* strip;
};
