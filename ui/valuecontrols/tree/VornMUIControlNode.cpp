/*
 * Makes a row control usable as a leaf of a tree. The node owns the control: it creates the window
 * if needed, registers with the root and deletes the control at the end. Sizes are read from the
 * control, and the layout answers through SetDisplay. That call only stores the rectangle, so the
 * window does not move until Refresh.
 */
#include "VornUI/VornMUIControlNode.h"

#include "VornUI/VornMUITreeRootControl.h"
#include "VornUI/VornMainMUITreeControl.h"
#include "VornUI/VornTreeNode.h"
#include "VornUI/VornTreeRootNode.h"

VornMUIControlNode::VornMUIControlNode(VornMUIControl* row, VornTreeNode* tree, bool setDefaults)
    : control(row)
{
    control->SetMUIControlNode(this);
    // Defaults come before Create, so the colours are in place when the window is made.
    if (setDefaults)
        SetDefaults(control, tree);
    // A control that already has a parent window is kept as it is, not created twice.
    if (control->GetParent() == nullptr)
        control->Create(tree->GetVornMUIControl(), -1, nullptr, 0);
    SetParent(tree);
    SetVisible(tree->IsVisible());
    // Under a tree without a root the row still gets its parent and visibility, but no
    // registration and no group.
    VornTreeRootNode* root = tree->GetRoot();
    if (root == nullptr)
        return;
    root->Register(this);
    if (root->GetTreeControl() != nullptr)
        control->SetGroup(root->GetTreeControl()->GetTreeControlGroup());
}

VornMUIControlNode::~VornMUIControlNode()
{
    control->Show(false);
    // The link back is cleared first, so the control cannot reach this half-destroyed node while
    // it is being deleted.
    control->SetMUIControlNode(nullptr);
    delete control;
}

void VornMUIControlNode::SetDefaults(VornMUIControl* row, VornTreeNode* tree)
{
    VornTreeRootNode* root = tree->GetRoot();
    if (root == nullptr)
        return;
    row->SetBackgroundCol(root->GetBackgroundCol());
    row->SetLineCol(root->GetLineCol());
    row->SetMouseOverCol(root->GetVornMUIControl()->GetMouseOverCol());
}

int VornMUIControlNode::GetWidth()
{
    return control->GetMaxWidth();
}

int VornMUIControlNode::GetHeight()
{
    return control->GetMaxHeight();
}

int VornMUIControlNode::GetAllignmentPoint()
{
    return control->GetAllignmentPt();
}

void VornMUIControlNode::SetDisplay(int l, int t, int r, int b)
{
    left = l;
    top = t;
    right = r;
    bottom = b;
}

void VornMUIControlNode::Refresh()
{
    control->Show(IsVisible());
    // The stored edges become a size here: left 40 and right 240 give a width of 200.
    control->SetWindowPos(left, top, right - left, bottom - top);
    control->wxWindow::Refresh(false);
}
