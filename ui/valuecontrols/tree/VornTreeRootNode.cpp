/*
 * Lays out a tree of rows around one shared column and gives the tree's nodes their ids. Register
 * numbers a node and lists it, Forget takes it off the list, and the lookup by control id searches
 * that list. Refresh is the main path: it recomputes the layout from the stored window rectangle,
 * places the root control, refreshes the rows, returns the scroll position to 0 and rebuilds the
 * tab order.
 */
#include "VornUI/VornTreeRootNode.h"

#include "VornUI/VornBranchNode.h"
#include "VornUI/VornMUIControlNode.h"
#include "VornUI/VornMUITreeRootControl.h"
#include "VornUI/VornMainMUITreeControl.h"

#include <algorithm>

VornTreeRootNode::VornTreeRootNode(int align, Color, AssetManager* assetManager)
    : alignment(align), assets(assetManager)
{
    SetNodeID(0);
    rootControl = new VornMUITreeRootControl(this);
    SetVisible(false);
}

VornTreeRootNode::~VornTreeRootNode()
{
    // The loop below writes through each pointer left in the list, so a node must be off it,
    // through Forget, before its memory is freed.
    DeleteAllLeafNodes();
    delete rootControl;
    // Leaves the caller took out and still holds must not call back here.
    for (VornNode* node : nodes)
        node->registeredWith = nullptr;
}

bool VornTreeRootNode::Register(VornNode* node)
{
    // An id other than -1 marks a node as taken, so a second registration is refused. The root has
    // id 0 from its constructor and is refused too.
    if (node == nullptr || node->GetNodeID() != -1)
        return false;
    node->SetNodeID(nextId++);
    node->registeredWith = this;
    nodes.push_back(node);
    return true;
}

bool VornTreeRootNode::Deregister(VornNode*)
{
    return false;
}

void VornTreeRootNode::Forget(VornNode* node)
{
    // Newest first: rows are usually deleted soon after they were made.
    const auto found = std::find(nodes.rbegin(), nodes.rend(), node);
    // A reverse iterator's base() is one element further on, hence the step: in {a, b, c} a match
    // on b has its base() at c, and next(found).base() is b. An unlisted node is ignored.
    if (found != nodes.rend())
        nodes.erase(std::next(found).base());
}

VornNode* VornTreeRootNode::GetNodeFromVornControlID(int id) const
{
    for (VornNode* node : nodes)
    {
        VornMUIControl* control = node->GetVornMUIControl();
        if (control != nullptr && static_cast<int>(control->GetId()) == id)
            return node;
    }
    return nullptr;
}

bool VornTreeRootNode::GetNodeFromPoint(VornNode*& out, int x, int y)
{
    // Undoes the shift of the column: with alignment 100 and an own alignment point of 60, x 50 is
    // looked up as 10. The return value is true whatever is found, so the answer is in out alone.
    out = ChildAt(x - (Column() - VornTreeNode::GetAllignmentPoint()), y);
    return true;
}

int VornTreeRootNode::GetWidth()
{
    int maxA = 0;
    int maxR = 0;
    Measure(maxA, maxR);
    return std::max(alignment, maxA) + maxR;
}

int VornTreeRootNode::Column()
{
    return std::max(alignment, VornTreeNode::GetAllignmentPoint());
}

void VornTreeRootNode::SetWindowRect(int l, int t, int r, int b)
{
    windowLeft = l;
    windowTop = t;
    windowRight = r;
    windowBottom = b;
}

void VornTreeRootNode::SetDisplay(int l, int t, int r, int b)
{
    SetWindowRect(l, t, r, b);
    int maxA = 0;
    int maxR = 0;
    Measure(maxA, maxR);
    // With alignment 100, maxA 60 and maxR 200 the column is at 100, left is 40 and right is 300,
    // which is also what GetWidth returns.
    const int column = std::max(alignment, maxA);
    left = column - maxA;
    top = 0;
    right = column + maxR;
    bottom = GetHeight();
    LayOutChildren(column, 0);
}

VornMUIControl* VornTreeRootNode::GetVornMUIControl()
{
    return rootControl;
}

void VornTreeRootNode::Refresh()
{
    SetDisplay(windowLeft, windowTop, windowRight, windowBottom);
    rootControl->Show(IsVisible());
    rootControl->SetPosition(windowLeft, windowTop);
    rootControl->SetSize(windowRight - windowLeft, windowBottom - windowTop);
    // Read after the Show above, so the state put back at the end follows this node's own
    // visibility.
    const bool shown = rootControl->IsVisible();
    // Hidden while every row moves, so the rows are not painted one by one.
    rootControl->Show(false);
    VornTreeNode::Refresh();
    if (treeControl != nullptr)
    {
        treeControl->SetScrollPos(0);
        treeControl->Update();
    }
    rootControl->Show(shown);
    // Rebuilt from nothing on each refresh, so rows of branches collapsed since then drop out. A
    // hidden tree leaves it empty.
    tabOrder.Clear();
    if (!IsVisible())
        return;
    for (VornLeafNode* leaf : children)
        ApplyTabbingMachineToNode(leaf, &tabOrder);
}

int VornTreeRootNode::GetRealTreeAllign()
{
    return VornTreeNode::GetAllignmentPoint();
}

int VornTreeRootNode::GetRealTreeWidth()
{
    return VornTreeNode::GetWidth();
}

int VornTreeRootNode::GetRealTreeHeight()
{
    return GetHeight();
}

void VornTreeRootNode::SetTreeControl(VornMainMUITreeControl* panel)
{
    treeControl = panel;
    if (panel == nullptr)
        return;
    // These are copies taken now, while GetBackgroundCol and GetLineCol ask the panel on each
    // call.
    rootControl->SetBackgroundCol(panel->GetBackgroundCol());
    rootControl->SetLineCol(panel->GetLineCol());
}

Color VornTreeRootNode::GetBackgroundCol() const
{
    return treeControl == nullptr ? Color(0.0, 0.0, 0.0) : treeControl->GetBackgroundCol();
}

Color VornTreeRootNode::GetLineCol() const
{
    // The decimal points matter: Color(1, 1, 1) would pick the constructor for 0 to 255 levels and
    // give near black.
    return treeControl == nullptr ? Color(1.0, 1.0, 1.0) : treeControl->GetLineCol();
}

// Goes depth first in child order, which becomes the tab order. A node that matches none of the
// three casts is passed over.
void VornTreeRootNode::ApplyTabbingMachineToNode(VornNode* node, VornTabbingMachine* machine)
{
    if (auto* tree = dynamic_cast<VornTreeNode*>(node))
    {
        if (!tree->IsVisible() || tree->GetSize() == 0)
            return;
        for (int i = 0; i < tree->GetSize(); ++i)
            ApplyTabbingMachineToNode(tree->GetAtPos(i), machine);
        return;
    }
    if (auto* row = dynamic_cast<VornMUIControlNode*>(node))
    {
        row->GetVornMUIControl()->SetTabbingMachineToControls(machine);
        return;
    }
    if (auto* branch = dynamic_cast<VornBranchNode*>(node))
        if (branch->IsExpanded())
            ApplyTabbingMachineToNode(branch->GetTree(), machine);
}
