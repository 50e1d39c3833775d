#pragma once

#include "VornUI/VornControlGroup.h"

class VornRRHQ;

// The render room's queue buttons: start, skip and stop act on press, the
// pause toggle pauses when it turns on and resumes when it turns off.
class RenderRoomRadioBtnCG : public VornControlGroup
{
public:
    explicit RenderRoomRadioBtnCG(VornRRHQ* owner) : owner(owner) {}
    ~RenderRoomRadioBtnCG() override;

    using VornControlGroup::ControlSelected;
    using VornControlGroup::ControlUnSelected;
    void ControlSelected(unsigned id, VornControl* control) override;
    void ControlUnSelected(unsigned id, VornControl* control) override;

private:
    VornRRHQ* owner;
};
