#pragma once

#include "VornUI/VornControlGroup.h"

class VornMUIMaterialEdit;

// The material editor's six randomise buttons: each press runs its command
// on the editor while the application is busy.
class MatRandomizeControlGroup : public VornControlGroup
{
public:
    explicit MatRandomizeControlGroup(VornMUIMaterialEdit* editor) : editor(editor) {}

    using VornControlGroup::ControlSelected;
    void ControlSelected(unsigned id, VornControl* control) override;

private:
    VornMUIMaterialEdit* const editor;
};
