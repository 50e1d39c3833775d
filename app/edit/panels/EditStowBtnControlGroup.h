#pragma once

#include "VornUI/VornControlGroup.h"

class VornMUIEditStowPanel;

// The stow buttons: a click brings its editor back, with Alt or Shift held
// every stowed editor.
class EditStowBtnControlGroup : public VornControlGroup
{
public:
    explicit EditStowBtnControlGroup(VornMUIEditStowPanel* panel) : panel(panel) {}
    ~EditStowBtnControlGroup() override;

    using VornControlGroup::ControlUnSelected;
    void ControlUnSelected(unsigned id, VornControl* control) override;

private:
    VornMUIEditStowPanel* panel;
};
