#pragma once

#include "VornUI/VornLeafNode.h"

#include <string>

class VornTreeNode;

// A collapsible branch: a header row with a title and an expand toggle, and
// a child tree shown under it while expanded. Owns both.
class VornBranchNode : public VornLeafNode
{
public:
    // Collapsed; not inserted into the tree's list.
    VornBranchNode(VornTreeNode* tree, std::string title);
    // The child tree first: its rows are child windows of the header.
    ~VornBranchNode() override;

    bool GetNodeFromPoint(VornNode*& out, int x, int y) override;
    int GetWidth() override;
    int GetHeight() override;
    int GetAllignmentPoint() override;
    void SetDisplay(int left, int top, int right, int bottom) override;
    VornMUIControl* GetVornMUIControl() override { return header; }
    void Refresh() override;
    // The base versions move the header's toggle by the expand gap.
    virtual void OnExpand();
    virtual void OnCollapse();
    virtual void OnStartUp() {}
    virtual void OnItemSelected() {}

    VornTreeNode* GetTree() const { return tree; }
    bool IsExpanded() const { return expanded; }
    bool GetNull() const { return null; }
    // As the user's toggle: toggle image, hook and relayout.
    void Exp();
    void Col();
    // Only the flag and the child tree's visibility.
    void Expand();
    void Collapse();
    void Toggle();
    void SetExpandedVal(bool flag);
    // True collapses the branch and deletes its rows; the branch then
    // ignores its toggle.
    void SetNull(bool flag);

private:
    void MoveToggle(int dy);

    bool expanded = false;
    VornMUIControl* header = nullptr;
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;
    bool null = false;
    VornTreeNode* tree = nullptr;
};
