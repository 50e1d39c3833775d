/*
 * Turns a finished click on a branch's toggle into an expand or collapse: the button flips its own
 * state, hands it to the branch, calls the matching hook and then refreshes the root, if there is
 * one, and itself.
 */
#include "VornUI/VornBranchToggleButton.h"

#include "VornUI/VornBranchNode.h"
#include "VornUI/VornMUIBranchControl.h"
#include "VornUI/VornTreeRootNode.h"

VornBranchToggleButton::VornBranchToggleButton(VornMUIBranchControl* header, const VornwxBitmapCache* images,
                                               int x, int y, wxWindow* parent, int id,
                                               VornControlGroup* group, long style)
    : VornButton(images, x, y, parent, id, group, style), owner(header)
{
}

void VornBranchToggleButton::OnMouseButton()
{
    VornButton::OnMouseButton();
    VornBranchNode* branch = owner->GetBranch();
    // A release counts only over the toggle: dragging off cancels the click.
    if (branch->GetTree() == nullptr || branch->GetNull() || GetButtonDown() || GetMouseDown() ||
        !GetMouseOver())
        return;
    const bool expand = !GetOn();
    SetOn(expand);
    // The branch gets its new value before OnExpand or OnCollapse is called, so a hook can rely on
    // it.
    branch->SetExpandedVal(expand);
    if (expand)
        branch->OnExpand();
    else
        branch->OnCollapse();
    if (VornTreeRootNode* root = branch->GetRoot())
        root->Refresh();
    wxWindow::Refresh(false);
}
