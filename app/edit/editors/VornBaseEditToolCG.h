#pragma once

#include "VornUI/VornControlGroup.h"

class VornMUIBaseEditPanel;

// The push buttons an editor adds to its frame's tool bar.
class VornBaseEditToolCG : public VornControlGroup
{
public:
    explicit VornBaseEditToolCG(VornMUIBaseEditPanel* frame) : frame(frame) {}

    using VornControlGroup::ControlUnSelected;
    void ControlUnSelected(unsigned id, VornControl* control) override;

private:
    VornMUIBaseEditPanel* frame;
};
