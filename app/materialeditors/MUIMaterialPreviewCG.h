#pragma once

#include "VornUI/VornControlGroup.h"

class MUIMaterialPreview;

// The buttons and toggles of a material preview: presses and releases go to
// the preview.
class MUIMaterialPreviewCG : public VornControlGroup
{
public:
    explicit MUIMaterialPreviewCG(MUIMaterialPreview* preview);

    using VornControlGroup::ControlSelected;
    using VornControlGroup::ControlUnSelected;
    void ControlSelected(unsigned id, VornControl* control) override;
    void ControlUnSelected(unsigned id, VornControl* control) override;

private:
    MUIMaterialPreview* preview;
};
