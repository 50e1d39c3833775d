#pragma once

#include "VornUI/MUITreeControlBase.h"

#include <memory>
#include <string>

class MUITreeExpandToggle;
class VornWindow;

// A row that opens a window hanging below its label, inside the tree, and
// has the tree lay itself out again around it.
class MUITreeExpandingRow : public MUITreeControlBase
{
public:
    MUITreeExpandingRow(AssetManager* assets, std::string label);
    ~MUITreeExpandingRow() override;

    using MUITreeControlBase::Create;
    bool Create(wxWindow* parent, int id, VornControlGroup* group, long style) override;
    int GetMaxWidth() override;
    int GetMaxHeight() override;
    void OnDraw(wxDC* dc) override;

    void SetExpanded(bool expand, bool setToggle);
    bool GetExpanded() const { return expanded; }
    int GetXOffset() { return GetAllignmentPt() + indent + 1; }
    int GetYOffset() const { return 16; }
    MUITreeExpandToggle* GetToggle() const { return toggle; }

protected:
    // The window that hangs below the label; null for none.
    virtual VornWindow* Attached() const = 0;
    // Whether the row may open without a window.
    virtual bool OpensEmpty() const { return false; }

private:
    void SetToggle(bool on);

    MUITreeExpandToggle* toggle = nullptr;
    int indent = 9;
    bool expanded = false;
    int pictureHeight = 0;
    int pictureWidth = 0;
    std::unique_ptr<wxBitmap> picture;
};
