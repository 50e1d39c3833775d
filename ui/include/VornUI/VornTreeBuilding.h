#pragma once

#include <string>

class VornBranchNode;
class VornLeafNode;
class VornMainMUITreeControl;
class VornMUIControl;
class VornNode;
class VornTreeNode;

// How the program builds its trees. None of these lays out or repaints:
// the caller asks the panel for RefreshTree or SetTreeSize afterwards. A
// node that holds no tree (a row) gives null and creates nothing.
VornTreeNode* GetTree(VornMainMUITreeControl* panel);
VornTreeNode* GetTree(VornNode* node);
VornLeafNode* AddToBegin(VornNode* node, VornMUIControl* control);
VornLeafNode* AddToEnd(VornNode* node, VornMUIControl* control);
// The node is returned even when the index was out of range; it is then
// not on the tree and belongs to the caller.
VornLeafNode* AddAtPosition(VornNode* node, VornMUIControl* control, int index);
VornBranchNode* AddBranchToBegin(VornNode* node, std::string title);
VornBranchNode* AddBranchToEnd(VornNode* node, std::string title);
VornBranchNode* AddBranchAtPosition(VornNode* node, int index, std::string title);
VornLeafNode* AddToBegin(VornMainMUITreeControl* panel, VornMUIControl* control);
VornLeafNode* AddToEnd(VornMainMUITreeControl* panel, VornMUIControl* control);
VornLeafNode* AddAtPosition(VornMainMUITreeControl* panel, VornMUIControl* control, int index);
VornBranchNode* AddBranchToBegin(VornMainMUITreeControl* panel, std::string title);
VornBranchNode* AddBranchToEnd(VornMainMUITreeControl* panel, std::string title);
VornBranchNode* AddBranchAtPosition(VornMainMUITreeControl* panel, int index, std::string title);
