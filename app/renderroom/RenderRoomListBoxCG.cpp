/*
 * Turns control events into calls on the owner. Each handler asks Ignores first, so nothing gets
 * through without an owner, while the queue runs, or for the table's own id. After that the id
 * picks the action, and ids with no special meaning count as a click on the list.
 */
#include "renderroom/RenderRoomListBoxCG.h"

#include "renderroom/VornRRHQ.h"

namespace
{
// The table asks for the next row on Tab and the previous one on Shift+Tab.
constexpr unsigned NextRowId = static_cast<unsigned>(-1);
// As unsigned numbers, -1 and -2 wrap to the two largest values, so control ids must stay below
// them.
constexpr unsigned PreviousRowId = static_cast<unsigned>(-2);
} // namespace

RenderRoomListBoxCG::~RenderRoomListBoxCG() = default;

bool RenderRoomListBoxCG::Ignores(unsigned id) const
{
    // The null test has to come first, because the queue test goes through the owner.
    return owner == nullptr || owner->IsQueueRunning() || id == static_cast<unsigned>(VornRRHQ::TableId);
}

void RenderRoomListBoxCG::ControlSelected(unsigned id, VornControl* control)
{
    if (Ignores(id))
        return;
    if (id == PreviousRowId)
        owner->SelectPreviousEntry(control);
    else if (id == NextRowId)
        owner->SelectNextEntry(control);
    else
        owner->OnListClick(control);
}

void RenderRoomListBoxCG::ControlUnSelected(unsigned id, VornControl* control)
{
    if (Ignores(id))
        return;
    // Duplicating and deleting happen on the unselect event only; a select event with either id
    // goes to OnListClick.
    if (id == static_cast<unsigned>(VornRRHQ::DuplicateId))
        owner->DuplicateSelectedEntry();
    else if (id == static_cast<unsigned>(VornRRHQ::DeleteId))
        owner->DeleteSelectedEntry();
    else
        owner->OnListClick(control);
}

void RenderRoomListBoxCG::ControlDoubleClick(unsigned id, VornControl* control)
{
    if (!Ignores(id))
        owner->OnListDoubleClick(control);
}
