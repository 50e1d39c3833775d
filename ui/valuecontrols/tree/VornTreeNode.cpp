/*
 * An ordered list of leaves, stacked from top to bottom and lined up on one shared column. Sizes
 * are not stored but measured from the children on each request; SetDisplay uses them to place the
 * rows, and Refresh passes the call on to each child. Changes to the list go through Insert and
 * RemoveAtPosition, which keep the on-tree flag and the first, middle and last marks up to date.
 * The tree owns the leaves in its list and deletes them with itself, while a removed leaf passes
 * to the caller.
 */
#include "VornUI/VornTreeNode.h"

#include "VornUI/VornBranchNode.h"
#include "VornUI/VornLeafNode.h"
#include "VornUI/VornMUIControl.h"
#include "VornUI/VornTreeRootNode.h"

#include <algorithm>

VornTreeNode::VornTreeNode() = default;

VornTreeNode::VornTreeNode(VornBranchNode* owner)
{
    SetParent(owner);
    VornTreeNode::SetVisible(owner->IsVisible());
    // A branch that has no root yet leaves the tree unregistered.
    if (VornTreeRootNode* root = owner->GetRoot())
        root->Register(this);
}

VornTreeNode::~VornTreeNode()
{
    DeleteAllLeafNodes();
}

void VornTreeNode::DeleteAllLeafNodes()
{
    // Taken out first, so a deleted leaf's controls never see it listed.
    std::vector<VornLeafNode*> doomed;
    doomed.swap(children);
    for (VornLeafNode* leaf : doomed)
        delete leaf;
}

void VornTreeNode::SetVisible(bool flag)
{
    VornNode::SetVisible(flag);
    for (VornLeafNode* leaf : children)
        leaf->SetVisible(flag);
}

// Finds the widest part left of the shared column (maxA) and the widest part right of it (maxR).
// Rows with alignment 40 and width 100, and alignment 60 and width 90, give 60 and 60, so the tree
// is 120 wide, more than either row. An empty tree gives 0 and 0.
void VornTreeNode::Measure(int& maxA, int& maxR)
{
    maxA = 0;
    maxR = 0;
    for (VornLeafNode* leaf : children)
    {
        const int a = leaf->GetAllignmentPoint();
        maxA = std::max(maxA, a);
        maxR = std::max(maxR, leaf->GetWidth() - a);
    }
}

int VornTreeNode::GetWidth()
{
    int maxA = 0;
    int maxR = 0;
    Measure(maxA, maxR);
    return maxA + maxR;
}

int VornTreeNode::GetHeight()
{
    int height = 0;
    for (VornLeafNode* leaf : children)
        height += leaf->GetHeight();
    return height;
}

int VornTreeNode::GetAllignmentPoint()
{
    int maxA = 0;
    int maxR = 0;
    Measure(maxA, maxR);
    return maxA;
}

// Moves each row left by its own alignment so that all meet at column. With column 60, a row of
// alignment 40 and width 100 spans 20 to 120. The next row starts where the last one ended.
void VornTreeNode::LayOutChildren(int column, int y)
{
    for (VornLeafNode* leaf : children)
    {
        const int a = leaf->GetAllignmentPoint();
        const int w = leaf->GetWidth();
        const int h = leaf->GetHeight();
        leaf->SetDisplay(column - a, y, column - a + w, y + h);
        y += h;
    }
}

void VornTreeNode::SetDisplay(int l, int t, int r, int b)
{
    left = l;
    top = t;
    right = r;
    bottom = b;
    // The rows follow from l and t and their own sizes; r and b are stored but do not limit them.
    LayOutChildren(l + GetAllignmentPoint(), t);
}

// A tree has no control of its own and borrows its parent's, which also serves as parent window
// for new rows.
VornMUIControl* VornTreeNode::GetVornMUIControl()
{
    return GetParent() == nullptr ? nullptr : GetParent()->GetVornMUIControl();
}

void VornTreeNode::Refresh()
{
    for (VornLeafNode* leaf : children)
        leaf->Refresh();
}

// Takes a point relative to the tree's top left corner and returns the tree itself when no row is
// hit.
VornNode* VornTreeNode::ChildAt(int x, int y)
{
    const int maxA = GetAllignmentPoint();
    int rowTop = 0;
    for (VornLeafNode* leaf : children)
    {
        const int h = leaf->GetHeight();
        // A shared edge counts for the upper row: with rows 36 high, y = 36 hits the first, and y
        // = 40 reaches the second as 4.
        if (y <= rowTop + h)
        {
            const int rowLeft = maxA - leaf->GetAllignmentPoint();
            if (x < rowLeft || x > rowLeft + leaf->GetWidth())
                return this;
            VornNode* found = this;
            leaf->GetNodeFromPoint(found, x - rowLeft, y - rowTop);
            return found;
        }
        rowTop += h;
    }
    return this;
}

bool VornTreeNode::GetNodeFromPoint(VornNode*& out, int x, int y)
{
    out = ChildAt(x, y);
    return true;
}

// Expects a non-null node and an index from 0 to the current size. It does not check them; the
// callers see to the index.
void VornTreeNode::Insert(VornLeafNode* node, int index)
{
    node->SetOnTree(true);
    children.insert(children.begin() + index, node);
    ResetPositionValues();
}

bool VornTreeNode::AddToBegin(VornLeafNode* node)
{
    Insert(node, 0);
    return true;
}

bool VornTreeNode::AddToEnd(VornLeafNode* node)
{
    Insert(node, GetSize());
    return true;
}

// Accepts only the index of an existing row: with three rows, 0 to 2 work and 3 is refused, so
// appending needs AddToEnd. After false the node is not in the tree.
bool VornTreeNode::AddAtPosition(VornLeafNode* node, int index)
{
    if (index < 0 || index >= GetSize())
        return false;
    Insert(node, index);
    return true;
}

// The leaf is handed over to the caller with its control hidden, not destroyed. On a bad index out
// is null.
bool VornTreeNode::RemoveAtPosition(VornLeafNode*& out, int index)
{
    out = nullptr;
    if (index < 0 || index >= GetSize())
        return false;
    out = children[index];
    out->SetOnTree(false);
    if (VornMUIControl* control = out->GetVornMUIControl())
        control->Show(false);
    children.erase(children.begin() + index);
    ResetPositionValues();
    return true;
}

bool VornTreeNode::RemoveFromBegin(VornLeafNode*& out)
{
    return RemoveAtPosition(out, 0);
}

bool VornTreeNode::RemoveFromEnd(VornLeafNode*& out)
{
    // In an empty tree this passes -1, which is refused.
    return RemoveAtPosition(out, GetSize() - 1);
}

// Inserts the new leaf first, which pushes the old one to index + 1, and removes that. In A, B, C,
// putting X at 1 gives A, X, B, C and then A, X, C, with B in out.
bool VornTreeNode::SwapAtPos(VornLeafNode* in, VornLeafNode*& out, int index)
{
    if (!AddAtPosition(in, index))
    {
        out = nullptr;
        return false;
    }
    RemoveAtPosition(out, index + 1);
    ResetPositionValues();
    return true;
}

bool VornTreeNode::Exchange(VornLeafNode* in, VornLeafNode* old)
{
    int index = -1;
    if (!GetNodePos(old, index))
        return false;
    // The removed pointer can be dropped, since the caller already holds old and now has to delete
    // it.
    VornLeafNode* removed = nullptr;
    return SwapAtPos(in, removed, index);
}

VornLeafNode* VornTreeNode::GetBegin() const
{
    return children.empty() ? nullptr : children.front();
}

VornLeafNode* VornTreeNode::GetEnd() const
{
    return children.empty() ? nullptr : children.back();
}

VornLeafNode* VornTreeNode::GetAtPos(int index) const
{
    if (index < 0 || index >= GetSize())
        return nullptr;
    return children[index];
}

// Compares node ids, not pointers, and leaves index at -1 when nothing matches.
bool VornTreeNode::GetNodePos(VornLeafNode* node, int& index) const
{
    index = -1;
    if (node == nullptr)
        return false;
    for (int i = 0; i < GetSize(); ++i)
        if (children[i]->GetNodeID() == node->GetNodeID())
        {
            index = i;
            return true;
        }
    return false;
}

// Looks at direct children only; leaves inside a nested branch are not searched.
bool VornTreeNode::GetNodeFromID(int id, VornLeafNode*& out) const
{
    out = nullptr;
    for (VornLeafNode* leaf : children)
        if (leaf->GetNodeID() == id)
        {
            out = leaf;
            return true;
        }
    return false;
}

void VornTreeNode::ResetPositionValues()
{
    if (children.empty())
        return;
    // The last is marked before the first, so a single child ends up as POS_FIRST.
    children.back()->SetPosition(POS_LAST);
    children.front()->SetPosition(POS_FIRST);
    for (std::size_t i = 1; i + 1 < children.size(); ++i)
        children[i]->SetPosition(POS_MIDDLE);
}
