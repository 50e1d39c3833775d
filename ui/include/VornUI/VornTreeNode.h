#pragma once

#include "VornUI/VornNode.h"

#include <vector>

class VornBranchNode;
class VornLeafNode;

// An ordered list of leaves, top to bottom, laid out so that the alignment
// points of all of them fall on one x. Owns its leaves.
class VornTreeNode : public VornNode
{
public:
    // A branch's child tree: registered with the root, visible as the branch.
    explicit VornTreeNode(VornBranchNode* owner);
    ~VornTreeNode() override;

    bool GetNodeFromPoint(VornNode*& out, int x, int y) override;
    void SetVisible(bool flag) override;
    int GetWidth() override;
    int GetHeight() override;
    int GetAllignmentPoint() override;
    void SetDisplay(int left, int top, int right, int bottom) override;
    VornMUIControl* GetVornMUIControl() override;
    void Refresh() override;

    bool AddToBegin(VornLeafNode* node);
    bool AddToEnd(VornLeafNode* node);
    // Before the leaf now at index; appending is AddToEnd's job.
    bool AddAtPosition(VornLeafNode* node, int index);
    // The leaf taken out belongs to the caller.
    bool RemoveAtPosition(VornLeafNode*& out, int index);
    bool RemoveFromBegin(VornLeafNode*& out);
    bool RemoveFromEnd(VornLeafNode*& out);
    bool SwapAtPos(VornLeafNode* in, VornLeafNode*& out, int index);
    bool Exchange(VornLeafNode* in, VornLeafNode* old);
    int GetSize() const { return static_cast<int>(children.size()); }
    VornLeafNode* GetBegin() const;
    VornLeafNode* GetEnd() const;
    VornLeafNode* GetAtPos(int index) const;
    // Compare by node id.
    bool GetNodePos(VornLeafNode* node, int& index) const;
    bool GetNodeFromID(int id, VornLeafNode*& out) const;

protected:
    VornTreeNode();
    void ResetPositionValues();
    void DeleteAllLeafNodes();
    // Largest alignment and largest part right of it over every child.
    void Measure(int& maxA, int& maxR);
    // Children at their places for a tree whose alignment column is at x
    // = column, starting at top.
    void LayOutChildren(int column, int top);
    // The hit test on the children, with x measured from the tree's left.
    VornNode* ChildAt(int x, int y);

    std::vector<VornLeafNode*> children;
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;

private:
    void Insert(VornLeafNode* node, int index);
};
