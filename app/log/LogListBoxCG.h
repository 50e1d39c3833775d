#pragma once

#include "VornUI/VornControlGroup.h"

class VornMUILogEdit;

// The log editor's entry table and its two buttons: Tab and Shift+Tab move
// the selection, a pressed cell selects its row, the buttons delete and
// duplicate on release.
class LogListBoxCG : public VornControlGroup
{
public:
    explicit LogListBoxCG(VornMUILogEdit* editor) : editor(editor) {}
    ~LogListBoxCG() override;

    using VornControlGroup::ControlSelected;
    using VornControlGroup::ControlUnSelected;
    void ControlSelected(unsigned id, VornControl* control) override;
    void ControlUnSelected(unsigned id, VornControl* control) override;

private:
    VornMUILogEdit* editor;
};
