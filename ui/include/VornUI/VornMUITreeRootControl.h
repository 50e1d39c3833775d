#pragma once

#include "VornUI/VornMUIControl.h"

class VornTreeRootNode;

// The window that stands for a tree's root and hosts its top-level rows.
class VornMUITreeRootControl : public VornMUIControl
{
public:
    explicit VornMUITreeRootControl(VornTreeRootNode* root);

    // Creates the window and records its rectangle in the root.
    bool Create(int x, int y, int w, int h, wxWindow* parent, int id, VornControlGroup* group,
                long style) override;
    int GetAllignmentPt() override;
    int GetMaxWidth() override;
    int GetMaxHeight() override;
    void OnDraw(wxDC* dc) override;

protected:
    void OnMouseDownRight() override {}

private:
    bool Create(int x, int y, wxWindow* parent, int id, VornControlGroup* group, long style) override;
    bool Create(wxWindow* parent, int id, VornControlGroup* group, long style) override;
    void TakeWindowRect();

    VornTreeRootNode* root;
};
