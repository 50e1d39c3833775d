#pragma once

#include "VornUI/VornControl.h"
#include "VornUtil/Color.h"

#include <string>

class VornMUIControlNode;
class VornTabbingMachine;

// Base of every control that stands as a row in a tree of controls: what
// the tree needs to measure, place and colour a row (an alignment point, a
// preferred size, three colours the tree hands down), the node that wraps
// it, and a hook that puts the row's focusable parts into the tree's tab
// order. Rows do not react to the mouse on their own area; their parts,
// separate windows, do.
class VornMUIControl : public VornControl
{
public:
    VornMUIControl();
    VornMUIControl(int x, int y, wxWindow* parent, int id, VornControlGroup* group, long style);
    VornMUIControl(int x, int y, int w, int h, wxWindow* parent, int id, VornControlGroup* group,
                   long style);

    using VornControl::Create;
    // At the parent's origin with the preferred size.
    virtual bool Create(wxWindow* parent, int id, VornControlGroup* group, long style);
    // x offset from the row's left edge on which the tree lines rows up.
    virtual int GetAllignmentPt() = 0;
    virtual int GetMaxWidth() = 0;
    virtual int GetMaxHeight() = 0;
    virtual void SetTabbingMachineToControls(VornTabbingMachine* machine);

    void SetBackgroundCol(Color colour) { backgroundColour = colour; }
    Color GetBackgroundCol() const { return backgroundColour; }
    void SetLineCol(Color colour) { lineColour = colour; }
    Color GetLineCol() const { return lineColour; }
    void SetMouseOverCol(Color colour) { mouseOverColour = colour; }
    Color GetMouseOverCol() const { return mouseOverColour; }
    void SetMUIControlNode(VornMUIControlNode* node) { treeNode = node; }
    VornMUIControlNode* GetMUIControlNode() const { return treeNode; }
    // The node id the row's hints carry; -1 outside a tree.
    int GetNodeIdForHints() const;

    // The printf format of every real number a row shows.
    static std::string GetGlobalPrecisionString();
    static void SetGlobalPrecisionString(std::string format);
    static std::string GlobalMUIPrecisionString;

protected:
    void OnMouseMove(int, int) override {}
    void OnMouseOver() override {}
    void OnMouseDownLeft() override {}
    void OnMouseDownRight() override {}
    void OnMouseButton() override {}
    void OnMouseEntering() override {}
    void OnMouseLeaving() override {}

private:
    Color backgroundColour{0.0, 0.0, 0.0};
    Color lineColour{1.0, 1.0, 1.0};
    Color mouseOverColour{0.0, 0.0, 0.0};
    VornMUIControlNode* treeNode = nullptr;
};
