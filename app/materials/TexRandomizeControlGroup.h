#pragma once

#include "VornUI/VornControlGroup.h"

class VornMUITextureEdit;

// The texture editor's randomise strip: each press runs its command on the
// editor while the application is busy.
class TexRandomizeControlGroup : public VornControlGroup
{
public:
    explicit TexRandomizeControlGroup(VornMUITextureEdit* editor) : editor(editor) {}

    using VornControlGroup::ControlSelected;
    void ControlSelected(unsigned id, VornControl* control) override;

private:
    VornMUITextureEdit* const editor;
};
