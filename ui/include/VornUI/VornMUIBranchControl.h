#pragma once

#include "VornUI/MUITreeControlBase.h"

#include <memory>
#include <string>

class VornBranchNode;
class VornBranchToggleButton;

// The header row of a branch: its title, the expand toggle on the
// connector line, and, while expanded, the lines down to the branch's rows,
// which are child windows of this header.
class VornMUIBranchControl : public MUITreeControlBase
{
public:
    VornMUIBranchControl(VornBranchNode* branch, std::string title);
    ~VornMUIBranchControl() override;

    using MUITreeControlBase::Create;
    bool Create(wxWindow* parent, int id, VornControlGroup* group, long style) override;
    int GetMaxWidth() override;
    int GetMaxHeight() override;
    void OnDraw(wxDC* dc) override;

    int GetTreeOffsetX() { return GetAllignmentPt() + treeIndent; }
    int GetTreeOffsetY() const { return elbowHeight + 18 + expandGap; }
    void SetExpGapFromTop(int gap) { expandGap = gap; }
    int GetExpGapFromTop() const { return expandGap; }
    void SetExtraCollapseWidth(int width) { extraCollapseWidth = width; }
    int GetExtraCollapseWidth() const { return extraCollapseWidth; }
    VornBranchNode* GetBranch() const { return branch; }
    VornBranchToggleButton* GetToggle() const { return toggle; }

private:
    void RenderExpanded(int w, int h, int treeAlign);

    VornBranchNode* branch;
    int cachedHeight = 0;
    int cachedWidth = 0;
    int cachedTreeAlign = 0;
    int cachedGap = 0;
    // The name is clipped to what shows at this x; another x redraws it.
    int cachedX = 0;
    std::unique_ptr<wxBitmap> image;
    int elbowHeight = 20;
    int elbowWidth = 30;
    int treeIndent = 10;
    int expandGap = 0;
    int extraCollapseWidth = 0;
    // A child window of the header.
    VornBranchToggleButton* toggle = nullptr;
};
