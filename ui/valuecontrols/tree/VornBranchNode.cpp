/*
 * Implements a tree branch made of a header control and a nested tree of child nodes. SetDisplay
 * stores the branch's rectangle and lays out the nested tree, and Refresh then applies that to the
 * windows. Exp and Col perform a full change of state, including the toggle button and a repaint
 * from the root, while Expand, Collapse and Toggle change only the flag and the nested tree's
 * visibility.
 */
#include "VornUI/VornBranchNode.h"

#include "VornUI/VornBranchToggleButton.h"
#include "VornUI/VornMUIBranchControl.h"
#include "VornUI/VornTreeNode.h"
#include "VornUI/VornTreeRootNode.h"

#include <utility>

VornBranchNode::VornBranchNode(VornTreeNode* owner, std::string title)
{
    // The owner is used without a null check, so a branch needs a valid owning tree node.
    SetParent(owner);
    if (VornTreeRootNode* root = owner->GetRoot())
        root->Register(this);
    // The nested tree has to exist before SetExpandedVal, which hides it for the collapsed start.
    tree = new VornTreeNode(this);
    SetVisible(owner->IsVisible());
    SetExpandedVal(false);
    auto* branchHeader = new VornMUIBranchControl(this, std::move(title));
    header = branchHeader;
    branchHeader->Create(owner->GetVornMUIControl(), -1, nullptr, 0);
}

VornBranchNode::~VornBranchNode()
{
    delete tree;
    tree = nullptr;
    delete header;
}

bool VornBranchNode::GetNodeFromPoint(VornNode*& out, int x, int y)
{
    // The branch itself is the answer unless the point lies beyond the tree offset. With an offset
    // of (10, 24), the point (30, 40) is looked up in the nested tree as (20, 16).
    out = this;
    auto* branchHeader = static_cast<VornMUIBranchControl*>(header);
    const int offsetX = branchHeader->GetTreeOffsetX();
    const int offsetY = branchHeader->GetTreeOffsetY();
    if (x < offsetX || y < offsetY || tree == nullptr)
        return true;
    return tree->GetNodeFromPoint(out, x - offsetX, y - offsetY);
}

int VornBranchNode::GetWidth()
{
    return header->GetMaxWidth();
}

int VornBranchNode::GetHeight()
{
    return header->GetMaxHeight();
}

int VornBranchNode::GetAllignmentPoint()
{
    return header->GetAllignmentPt();
}

void VornBranchNode::SetDisplay(int l, int t, int r, int b)
{
    left = l;
    top = t;
    right = r;
    bottom = b;
    if (tree == nullptr)
        return;
    auto* branchHeader = static_cast<VornMUIBranchControl*>(header);
    const int x = branchHeader->GetTreeOffsetX();
    const int y = branchHeader->GetTreeOffsetY();
    // The nested tree is placed from the header's offset, not from l and t, so moving the branch
    // does not change these coordinates.
    tree->SetDisplay(x, y, x + tree->GetWidth(), y + tree->GetHeight());
}

void VornBranchNode::Refresh()
{
    header->Show(IsVisible());
    header->SetPosition(left, top);
    header->SetSize(right - left, bottom - top);
    // The qualified call picks wxWindow's own Refresh, and false leaves the background unerased.
    header->wxWindow::Refresh(false);
    if (tree != nullptr)
        tree->Refresh();
}

void VornBranchNode::MoveToggle(int dy)
{
    VornBranchToggleButton* toggle = static_cast<VornMUIBranchControl*>(header)->GetToggle();
    if (toggle != nullptr && dy != 0)
        toggle->SetPosition(toggle->GetPosX(), toggle->GetPosY() + dy);
}

void VornBranchNode::OnExpand()
{
    // OnCollapse moves the toggle back by the same gap, so the two have to alternate or the button
    // drifts.
    MoveToggle(static_cast<VornMUIBranchControl*>(header)->GetExpGapFromTop());
}

void VornBranchNode::OnCollapse()
{
    MoveToggle(-static_cast<VornMUIBranchControl*>(header)->GetExpGapFromTop());
}

void VornBranchNode::Exp()
{
    // Stopping early keeps the toggle from being shifted twice by repeated calls; Col guards
    // itself the same way.
    if (expanded)
        return;
    if (VornBranchToggleButton* toggle = static_cast<VornMUIBranchControl*>(header)->GetToggle())
    {
        toggle->SetOn(true);
        toggle->wxWindow::Refresh(false);
    }
    Expand();
    OnExpand();
    if (VornTreeRootNode* root = GetRoot())
        root->Refresh();
}

void VornBranchNode::Col()
{
    if (!expanded)
        return;
    if (VornBranchToggleButton* toggle = static_cast<VornMUIBranchControl*>(header)->GetToggle())
    {
        toggle->SetOn(false);
        toggle->wxWindow::Refresh(false);
    }
    Collapse();
    OnCollapse();
    if (VornTreeRootNode* root = GetRoot())
        root->Refresh();
}

void VornBranchNode::Expand()
{
    SetExpandedVal(true);
}

void VornBranchNode::Collapse()
{
    SetExpandedVal(false);
}

void VornBranchNode::Toggle()
{
    SetExpandedVal(!expanded);
}

void VornBranchNode::SetExpandedVal(bool flag)
{
    // The nested tree's visibility and the flag change together, so code that changes the state
    // should go through here.
    if (tree != nullptr)
        tree->SetVisible(flag);
    expanded = flag;
}

void VornBranchNode::SetNull(bool flag)
{
    if (flag == null)
        return;
    // Clearing the flag does not bring back the removed leaves.
    if (!flag)
    {
        null = false;
        return;
    }
    // Collapsing comes first, while the leaves still exist; it does nothing if the branch is
    // already collapsed.
    Col();
    VornLeafNode* leaf = nullptr;
    // Each pass takes the leaf at the front and deletes it here, until RemoveAtPosition reports
    // that none was removed.
    while (tree != nullptr && tree->RemoveAtPosition(leaf, 0))
        delete leaf;
    null = true;
}
