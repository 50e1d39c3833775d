/*
 * Connects the shared graph to a real window and to the editor. Paint events go to PaintGraph,
 * which calls back into Draw here, and Draw asks the derived panel for its blends and stands.
 * Calls from the stands are passed on to the owning editor, or dropped when there is none.
 */
#include "materialeditors/BlendTreePanel.h"

#include "materialeditors/BlendTreeEditPanel.h"

#include "VornUI/VornEdit.h"

#include <wx/dc.h>

wxBEGIN_EVENT_TABLE(BlendTreePanel, wxPanel)
    EVT_PAINT(BlendTreePanel::OnPaint)
    EVT_ERASE_BACKGROUND(BlendTreePanel::OnEraseBackground)
wxEND_EVENT_TABLE()

BlendTreePanel::BlendTreePanel(wxWindow* parent, BlendTreeEditPanel* editor, int id, const wxPoint& position,
                               const wxSize& size, long style, const Look& look)
    : wxPanel(parent, id, position, size, style), BlendTreeGraph(this, look), owner(editor)
{
}

void BlendTreePanel::ShowNodeParams(ParamObj* object)
{
    if (owner != nullptr)
        owner->ShowParams(object);
}

void BlendTreePanel::UpdatePreviews()
{
    if (owner != nullptr)
        owner->UpdatePreviews();
}

void BlendTreePanel::SetNodePreviewFunction(ParamObj* object)
{
    if (owner != nullptr)
        owner->SetNodePreviewFunction(object);
}

void BlendTreePanel::MoveToLayout(bool wantBalanced)
{
    if (wantBalanced)
        MoveToBalancedLayout();
    else
        MoveToChainLayout();
    // The layout moves return early when nothing changes, so this repaints in that case too.
    Refresh(false);
}

std::string BlendTreePanel::NameEditText() const
{
    std::string text;
    nameEdit->GetText(text);
    return text;
}

void BlendTreePanel::ResizeKickStand(int newHeight, int oldHeight)
{
    ResizeBlendStand(newHeight, oldHeight);
}

void BlendTreePanel::OnGraphControl(unsigned id)
{
    if (id == ChainOutput)
        SetLayout(false);
    else if (id == BalancedOutput)
        SetLayout(true);
    else if (id >= FirstBlend && id < FirstToggle)
        SelectBlend(static_cast<int>(id - FirstBlend));
}

void BlendTreePanel::Draw(wxDC& dc)
{
    dc.SetBackground(wxBrush(background));
    dc.Clear();
    // The blend count and stands are asked for only once a tree is known to exist.
    if (!HasTree())
        return;
    DrawLinks(dc, NumBlends(), LinkOverlap());
    DrawStands(dc);
}

void BlendTreePanel::OnPaint(wxPaintEvent&)
{
    PaintGraph();
}

// Left empty because PaintGraph covers the whole client area, and erasing first would flicker.
void BlendTreePanel::OnEraseBackground(wxEraseEvent&) {}
