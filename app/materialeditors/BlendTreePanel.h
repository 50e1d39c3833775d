#pragma once

#include "materialeditors/BlendTreeGraph.h"
#include "materialeditors/KickStandOwner.h"

#include <wx/panel.h>

#include <string>

class BlendTreeEditPanel;

// What the material and texture tree panels share: the window the graph
// paints itself into, and the stand owner's calls that go straight on to
// the editor. What the nodes are, and what their controls do, is each
// panel's own.
class BlendTreePanel : public wxPanel, public BlendTreeGraph, public KickStandOwner
{
public:
    // KickStandOwner.
    wxWindow* StandWindow() override { return this; }
    void ShowNodeParams(ParamObj* object) override;
    void UpdatePreviews() override;
    void SetNodePreviewFunction(ParamObj* object) override;
    void ResizeKickStand(int newHeight, int oldHeight) override;

protected:
    BlendTreePanel(wxWindow* parent, BlendTreeEditPanel* editor, int id, const wxPoint& position, const wxSize& size,
                   long style, const Look& look);

    // The output buttons choose the layout, a blend button selects its
    // blend; other controls are the panel's own.
    void OnGraphControl(unsigned id);
    // The controls move to the balanced or the chain layout and the graph
    // is drawn again.
    void MoveToLayout(bool wantBalanced);
    // What the name edit holds.
    std::string NameEditText() const;
    virtual void SetLayout(bool wantBalanced) = 0;
    virtual void SelectBlend(int k) = 0;
    // Without a tree only the ground is drawn.
    virtual bool HasTree() const = 0;
    virtual int NumBlends() const = 0;
    // How much further the chain's lines reach into the leaf rows.
    virtual int LinkOverlap() const { return 0; }
    // The stands unfolded under the selected node, over the links.
    virtual void DrawStands(wxDC& dc) = 0;

private:
    void Draw(wxDC& dc) final;
    void OnPaint(wxPaintEvent& event);
    void OnEraseBackground(wxEraseEvent& event);

    BlendTreeEditPanel* const owner;

    wxDECLARE_EVENT_TABLE();
};
