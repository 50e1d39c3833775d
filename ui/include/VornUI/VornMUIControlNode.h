#pragma once

#include "VornUI/VornLeafNode.h"

class VornTreeNode;

// Wraps one row control: attaches it to the tree's window and group,
// measures and places it. Owns the control.
class VornMUIControlNode : public VornLeafNode
{
public:
    // Does not insert itself into the tree's list: the caller does.
    VornMUIControlNode(VornMUIControl* control, VornTreeNode* tree, bool setDefaults);
    // Hides and deletes the control.
    ~VornMUIControlNode() override;

    int GetWidth() override;
    int GetHeight() override;
    int GetAllignmentPoint() override;
    void SetDisplay(int left, int top, int right, int bottom) override;
    VornMUIControl* GetVornMUIControl() override { return control; }
    void Refresh() override;

private:
    void SetDefaults(VornMUIControl* row, VornTreeNode* tree);

    VornMUIControl* control;
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;
};
