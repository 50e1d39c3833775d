/*
 * The panel around a tree: it owns the root node, the scroll bar beside it and the control group
 * shared by the rows. Create builds these parts; until then root and scrollBar are empty, and
 * Update and the colour setters allow for that. Update is where everything meets: it compares the
 * rows' height with the visible height, shows or hides the bar and turns the slider's value into a
 * pixel offset. It has to run again after the height of the rows or the panel changes.
 */
#include "VornUI/VornMainMUITreeControl.h"

#include "VornUI/AssetManager.h"
#include "VornUI/RasterConvert.h"
#include "VornUI/VornControlGroupValue.h"
#include "VornUI/VornMUITreeRootControl.h"
#include "VornUI/VornTreeRootNode.h"
#include "VornUI/VornTreeRootScrollControl.h"

#include <wx/dc.h>

#include <algorithm>
#include <cmath>

// Sent by Update when the rows have become taller than at its last run and do not fit the view.
// Growth that still fits sends nothing.
wxDEFINE_EVENT(VORN_EVT_TREE_ROWS_GREW, wxCommandEvent);

namespace
{
// The bar keeps 10 pixels free above and below; a panel lower than that
// has a bar of no height rather than a negative one.
int ScrollBarHeight(int panelHeight)
{
    return std::max(panelHeight - 20, 0);
}

constexpr int ScrollBarLeft = 10;

// The root control, and with it every row, starts right at the scroll
// bar's edge: a row window cannot draw left of its parent, so a gap there
// would cut the top-level labels short of the alignment the caller asked
// for.
int RowsLeft(int scrollBarWidth)
{
    return ScrollBarLeft + scrollBarWidth;
}
} // namespace

VornMainMUITreeControl::VornMainMUITreeControl() : treeGroup(std::make_unique<VornControlGroupValue>()) {}

VornMainMUITreeControl::~VornMainMUITreeControl()
{
    // The root goes first and treeGroup last, because rows were given a plain pointer to the
    // group.
    if (root)
    {
        root->GetVornMUIControl()->Show(false);
        root.reset();
    }
    delete scrollBar;
    scrollBar = nullptr;
    treeGroup.reset();
}

VornControlGroup* VornMainMUITreeControl::GetTreeControlGroup() const
{
    // The panel keeps ownership; the pointer is valid only as long as the panel lives.
    return treeGroup.get();
}

bool VornMainMUITreeControl::Create(int alignment, AssetManager* assetManager, int x, int y, int w, int h,
                                    wxWindow* parent, int id, VornControlGroup* group, long style)
{
    const bool made = VornControl::Create(x, y, w, h, parent, id, group, style);
    assets = assetManager;
    // These colours are used unchanged when there is no asset manager.
    wxColour fg(200, 200, 200);
    wxColour bg(40, 40, 40);
    wxColour over(120, 160, 220);
    if (assets != nullptr)
    {
        assets->GetColour("muiedit_scrollbar_fg", fg);
        assets->GetColour("muiedit_scrollbar_bg", bg);
        assets->GetColour("muiedit_scrollbar_mo", over);
    }
    scrollBar = new VornTreeRootScrollControl();
    scrollBar->Create(fg, bg, over, ScrollBarLeft, 10, ScrollBarHeight(h), this, -1, nullptr, 0);
    scrollBar->SetSliderVal(scrollPosition, true);
    scrollBar->Show();
    scrollBar->SetPanel(this);
    RegisterScrollHandler(scrollBar);

    const int left = RowsLeft(scrollBar->GetWidth());
    // The caller's alignment counts from the panel's edge, the root's from its own window. With a
    // bar 12 pixels wide, left is 22 and an alignment of 150 becomes 128, which lands on 22 + 128
    // = 150 again.
    root = std::make_unique<VornTreeRootNode>(alignment - left, WxCtoC(bg), assets);
    root->SetVisible(true);
    root->GetVornMUIControl()->Create(left, 0, w, h, this, -1, nullptr, 0);
    root->SetTreeControl(this);
    root->SetDisplay(left, 0, w, h);

    Color line = lineColour;
    Color background = backgroundColour;
    Color mouseOver = mouseOverColour;
    if (assets != nullptr)
    {
        assets->GetColour("muiedit_tree_fg", line);
        assets->GetColour("muiedit_tree_bg", background);
        assets->GetColour("muiedit_tree_mo", mouseOver);
    }
    // The setters are used now that root exists, so the colours reach its control as well as the
    // panel's own fields.
    SetBackgroundCol(background);
    SetLineCol(line);
    SetMouseOverCol(mouseOver);
    Update();
    return made;
}

void VornMainMUITreeControl::Update()
{
    if (!root || scrollBar == nullptr)
        return;
    const int rowsHeight = root->GetHeight();
    const int viewHeight = root->GetVornMUIControl()->GetHeight();
    const bool grew = rowsHeight > rowsHeightSeen;
    // Stored before the event goes out, so a handler that calls Update again at the same height
    // does not set off a second event. It also follows the height down, so later growth counts
    // from the lower value.
    rowsHeightSeen = rowsHeight;
    if (grew && rowsHeight > viewHeight)
    {
        wxCommandEvent grown(VORN_EVT_TREE_ROWS_GREW, GetId());
        grown.SetEventObject(this);
        ProcessWindowEvent(grown);
    }
    if (rowsHeight <= viewHeight)
    {
        if (scrollBar->IsVisible())
            scrollBar->Show(false);
        return;
    }
    if (!scrollBar->IsVisible())
    {
        // A bar that comes back starts at the top.
        scrollBar->SetSliderVal(0.0, false);
        scrollBar->Show();
    }
    // The rows are taller than the view from here on, so the divisor is not zero and the fraction
    // stays below 1: a view of 300 over rows of 1200 gives 0.25.
    const double fraction = static_cast<double>(viewHeight) / rowsHeight;
    if (fraction != scrollBar->GetFractionVal())
        scrollBar->SetFractionVal(fraction);
    // The slider's value is a share of the hidden height, rounded to whole pixels: with 1200
    // pixels of rows, a view of 300 and a value of 0.5, the offset is 450.
    const int position =
        static_cast<int>((rowsHeight - viewHeight) * scrollBar->GetSliderVal() + 0.5);
    const int change = position - scrollPosition;
    if (change == 0)
        return;
    scrollPosition = position;
    // Only the difference is scrolled, and the content moves against the slider: going from 100 to
    // 130 shifts the rows by -30.
    root->GetVornMUIControl()->ScrollWindow(0, -change);
}

int VornMainMUITreeControl::HiddenRowsHeight() const
{
    // Rows of 1200 in a view of 300 leave 900 hidden; rows that fit, or a missing root, give 0.
    return root ? std::max(0, root->GetHeight() - root->GetVornMUIControl()->GetHeight()) : 0;
}

void VornMainMUITreeControl::SetTreeSize(int w, int h)
{
    VornWindow::SetSize(w, h);
    if (scrollBar != nullptr)
    {
        // The value is read before the resize and put back after it, so the tree keeps its
        // relative scroll position.
        const double value = scrollBar->GetSliderVal();
        scrollBar->SetSize(scrollBar->GetWidth(), ScrollBarHeight(h));
        scrollBar->SetSliderVal(value, false);
        scrollBar->wxWindow::Refresh(false);
    }
    if (!root)
        return;
    root->SetDisplay(scrollBar == nullptr ? 0 : RowsLeft(scrollBar->GetWidth()), 0, w, h);
    Update();
    RefreshTree();
}

void VornMainMUITreeControl::RefreshTree()
{
    if (root)
        root->Refresh();
}

void VornMainMUITreeControl::SetBackgroundCol(Color colour)
{
    // A colour set before Create is kept and becomes Create's starting value, which the asset
    // manager may replace. The line and mouse-over colours work the same way.
    backgroundColour = colour;
    if (root)
        root->GetVornMUIControl()->SetBackgroundCol(colour);
}

void VornMainMUITreeControl::SetLineCol(Color colour)
{
    lineColour = colour;
    if (root)
        root->GetVornMUIControl()->SetLineCol(colour);
}

void VornMainMUITreeControl::SetMouseOverCol(Color colour)
{
    mouseOverColour = colour;
    if (root)
        root->GetVornMUIControl()->SetMouseOverCol(colour);
}

void VornMainMUITreeControl::OnDraw(wxDC* dc)
{
    const wxColour background = CtoWxC(backgroundColour);
    dc->SetBrush(wxBrush(background));
    dc->SetPen(wxPen(background, 1));
    dc->SetBackground(wxBrush(background));
    dc->Clear();
}
