#pragma once

#include "VornUI/VornControlGroup.h"

class VornRRHQ;

// The render room's job-table group: cell clicks, Tab and Shift+Tab, the
// duplicate and delete buttons and double clicks go to the room. It ignores
// everything while the queue runs, so rows are not changed under it, and
// the table's own id.
class RenderRoomListBoxCG : public VornControlGroup
{
public:
    explicit RenderRoomListBoxCG(VornRRHQ* owner) : owner(owner) {}
    ~RenderRoomListBoxCG() override;

    using VornControlGroup::ControlDoubleClick;
    using VornControlGroup::ControlSelected;
    using VornControlGroup::ControlUnSelected;
    void ControlSelected(unsigned id, VornControl* control) override;
    void ControlUnSelected(unsigned id, VornControl* control) override;
    void ControlDoubleClick(unsigned id, VornControl* control) override;

private:
    bool Ignores(unsigned id) const;

    VornRRHQ* owner;
};
