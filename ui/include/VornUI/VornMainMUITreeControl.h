#pragma once

#include "VornUI/VornControl.h"
#include "VornUtil/Color.h"

#include <wx/event.h>

#include <memory>

class AssetManager;
class VornControlGroupValue;
class VornTreeRootNode;
class VornTreeRootScrollControl;

// Sent up to the panel's parents when the rows grew taller than the view:
// the window holding the panel may make room for them.
wxDECLARE_EVENT(VORN_EVT_TREE_ROWS_GREW, wxCommandEvent);

// The scrolling panel that shows a tree of controls: a scroll bar at its
// left edge, the root control to the right of it, and the group every row
// of the tree reports to. Scrolling moves the row windows; it never
// redraws them at an offset.
class VornMainMUITreeControl : public VornControl
{
public:
    VornMainMUITreeControl();
    // The root first (and with it every row), then the scroll bar.
    ~VornMainMUITreeControl() override;

    using VornControl::Create;
    // alignment: the x in panel coordinates on which the alignment points
    // of the top-level rows line up.
    bool Create(int alignment, AssetManager* assets, int x, int y, int w, int h, wxWindow* parent,
                int id, VornControlGroup* group, long style);
    VornTreeRootNode* GetTreeRoot() const { return root.get(); }
    VornControlGroup* GetTreeControlGroup() const;
    VornTreeRootScrollControl* GetScrollBar() const { return scrollBar; }
    // Fits the scroll bar to the rows and scrolls them to the slider; rows
    // grown past the view send VORN_EVT_TREE_ROWS_GREW.
    void Update() override;
    // How much taller the rows are than the view (0 when all are in it).
    int HiddenRowsHeight() const;
    void SetTreeSize(int w, int h);
    void RefreshTree();
    void SetScrollPos(int position) { scrollPosition = position; }
    int GetScrollPos() const { return scrollPosition; }
    using VornControl::GetScrollPos;
    using VornControl::SetScrollPos;

    void SetBackgroundCol(Color colour);
    void SetLineCol(Color colour);
    void SetMouseOverCol(Color colour);
    Color GetBackgroundCol() const { return backgroundColour; }
    Color GetLineCol() const { return lineColour; }
    Color GetMouseOverCol() const { return mouseOverColour; }

    void OnDraw(wxDC* dc) override;

protected:
    void OnMouseMove(int, int) override {}
    void OnMouseOver() override {}
    void OnMouseDownLeft() override {}
    void OnMouseDownRight() override {}
    void OnMouseButton() override {}
    void OnMouseEntering() override {}
    void OnMouseLeaving() override {}

private:
    std::unique_ptr<VornControlGroupValue> treeGroup;
    Color backgroundColour{0.0, 1.0, 1.0};
    Color lineColour{1.0, 1.0, 0.0};
    Color mouseOverColour{1.0, 0.0, 1.0};
    AssetManager* assets = nullptr;
    int scrollPosition = 0;
    // The rows' height at the last Update, to tell rows that grew.
    int rowsHeightSeen = 0;
    std::unique_ptr<VornTreeRootNode> root;
    // A child window; deleted by the destructor before the panel's window.
    VornTreeRootScrollControl* scrollBar = nullptr;
};
