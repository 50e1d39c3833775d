/*
 * Passes events from child controls to the group of their parent, replacing the child's id and
 * pointer with the parent's, so the outer group sees one compound control. Without a parent or a
 * group, events are dropped.
 */
#include "VornUI/ChildToParentControlGroup.h"

#include "VornUI/VornControl.h"

namespace
{
// Drag and shape events need this group type; the cast gives null for other groups, which ends the
// forwarding.
VornControlGroupValue* ValueGroupOf(VornControl* parent)
{
    return parent == nullptr ? nullptr : dynamic_cast<VornControlGroupValue*>(parent->GetGroup());
}
} // namespace

void ChildToParentControlGroup::ControlSelected(unsigned, VornControl*)
{
    if (parent != nullptr && parent->GetGroup() != nullptr)
        parent->GetGroup()->ControlSelected(parent->GetId(), parent);
}

void ChildToParentControlGroup::ControlUnSelected(unsigned, VornControl*)
{
    if (parent != nullptr && parent->GetGroup() != nullptr)
        parent->GetGroup()->ControlUnSelected(parent->GetId(), parent);
}

void ChildToParentControlGroup::ControlDrag(unsigned, VornControl*)
{
    if (VornControlGroupValue* group = ValueGroupOf(parent))
        group->ControlDrag(parent->GetId(), parent);
}

void ChildToParentControlGroup::ControlShapeChanged(unsigned, VornControl*)
{
    if (VornControlGroupValue* group = ValueGroupOf(parent))
        group->ControlShapeChanged(parent->GetId(), parent);
}
