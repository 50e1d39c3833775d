#pragma once

#include "VornUI/VornControlGroup.h"

class VornMUIGradientEditor;

// The gradient editor's six randomise buttons: each press runs its command
// on the editor.
class GradRandomizeControlGroup : public VornControlGroup
{
public:
    explicit GradRandomizeControlGroup(VornMUIGradientEditor* editor) : editor(editor) {}

    using VornControlGroup::ControlSelected;
    void ControlSelected(unsigned id, VornControl* control) override;

private:
    VornMUIGradientEditor* const editor;
};
