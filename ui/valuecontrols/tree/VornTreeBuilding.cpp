/*
 * Free functions that create a row or a branch and insert it into a tree in one call. The target
 * may be a panel, a tree or a branch: panels are reduced to their root node, and GetTree then
 * finds the tree to fill. A maker builds the node for that tree, and AddTo or AddAt inserts it and
 * returns it. Where no tree is found, the result is null and nothing is built, so a control passed
 * in still belongs to the caller.
 */
#include "VornUI/VornTreeBuilding.h"

#include "VornUI/VornBranchNode.h"
#include "VornUI/VornMUIControlNode.h"
#include "VornUI/VornMainMUITreeControl.h"
#include "VornUI/VornTreeRootNode.h"

#include <utility>

namespace
{
using AddLeaf = bool (VornTreeNode::*)(VornLeafNode*);

// The tree is looked up before make runs because the node's constructor needs it. Once added, the
// node belongs to the tree, which deletes its children.
template <class Node, class Make>
Node* AddTo(VornNode* node, Make make, AddLeaf add)
{
    VornTreeNode* tree = GetTree(node);
    if (tree == nullptr)
        return nullptr;
    Node* leaf = make(tree);
    (tree->*add)(leaf);
    return leaf;
}

template <class Node, class Make>
Node* AddAt(VornNode* node, Make make, int index)
{
    VornTreeNode* tree = GetTree(node);
    if (tree == nullptr)
        return nullptr;
    Node* leaf = make(tree);
    tree->AddAtPosition(leaf, index);
    return leaf;
}

// The node made here takes ownership of the control and, with its last argument true, gives it the
// root's colours.
auto RowMaker(VornMUIControl* control)
{
    return [control](VornTreeNode* tree) { return new VornMUIControlNode(control, tree, true); };
}

auto BranchMaker(std::string title)
{
    // The captured title is const inside the lambda, so the node gets a copy of it.
    return [title = std::move(title)](VornTreeNode* tree) { return new VornBranchNode(tree, title); };
}

VornNode* RootOf(VornMainMUITreeControl* panel)
{
    // Returned as a VornNode so that the panel functions below reach the node overloads; a null
    // panel becomes a null node and ends as a null result.
    return panel == nullptr ? nullptr : panel->GetTreeRoot();
}
} // namespace

VornTreeNode* GetTree(VornMainMUITreeControl* panel)
{
    return panel == nullptr ? nullptr : panel->GetTreeRoot();
}

// A tree is its own target and a branch stands for the tree below it. A plain row has none and
// gives null, as does a null node, since dynamic_cast lets null through.
VornTreeNode* GetTree(VornNode* node)
{
    if (auto* tree = dynamic_cast<VornTreeNode*>(node))
        return tree;
    if (auto* branch = dynamic_cast<VornBranchNode*>(node))
        return branch->GetTree();
    return nullptr;
}

VornLeafNode* AddToBegin(VornNode* node, VornMUIControl* control)
{
    // The class name picks the member function, not the free function of the same name.
    return AddTo<VornLeafNode>(node, RowMaker(control), &VornTreeNode::AddToBegin);
}

VornLeafNode* AddToEnd(VornNode* node, VornMUIControl* control)
{
    return AddTo<VornLeafNode>(node, RowMaker(control), &VornTreeNode::AddToEnd);
}

VornLeafNode* AddAtPosition(VornNode* node, VornMUIControl* control, int index)
{
    // The index has to name an existing row, as VornTreeNode::AddAtPosition requires.
    return AddAt<VornLeafNode>(node, RowMaker(control), index);
}

VornBranchNode* AddBranchToBegin(VornNode* node, std::string title)
{
    return AddTo<VornBranchNode>(node, BranchMaker(std::move(title)), &VornTreeNode::AddToBegin);
}

VornBranchNode* AddBranchToEnd(VornNode* node, std::string title)
{
    return AddTo<VornBranchNode>(node, BranchMaker(std::move(title)), &VornTreeNode::AddToEnd);
}

// The index comes before the title here, whereas for rows it follows the control.
VornBranchNode* AddBranchAtPosition(VornNode* node, int index, std::string title)
{
    return AddAt<VornBranchNode>(node, BranchMaker(std::move(title)), index);
}

VornLeafNode* AddToBegin(VornMainMUITreeControl* panel, VornMUIControl* control)
{
    return AddToBegin(RootOf(panel), control);
}

VornLeafNode* AddToEnd(VornMainMUITreeControl* panel, VornMUIControl* control)
{
    return AddToEnd(RootOf(panel), control);
}

VornLeafNode* AddAtPosition(VornMainMUITreeControl* panel, VornMUIControl* control, int index)
{
    return AddAtPosition(RootOf(panel), control, index);
}

VornBranchNode* AddBranchToBegin(VornMainMUITreeControl* panel, std::string title)
{
    return AddBranchToBegin(RootOf(panel), std::move(title));
}

VornBranchNode* AddBranchToEnd(VornMainMUITreeControl* panel, std::string title)
{
    return AddBranchToEnd(RootOf(panel), std::move(title));
}

VornBranchNode* AddBranchAtPosition(VornMainMUITreeControl* panel, int index, std::string title)
{
    return AddBranchAtPosition(RootOf(panel), index, std::move(title));
}
