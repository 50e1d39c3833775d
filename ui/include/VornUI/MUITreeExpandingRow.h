#pragma once

#include "VornUI/MUITreeControlBase.h"

#include <memory>
#include <string>

class MUITreeExpandToggle;
class VornWindow;
class VornwxBitmapCache;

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
    // The row's own toggle, centred on (x + W / 2, y + H / 2) of the images.
    virtual MUITreeExpandToggle* MakeToggle(const VornwxBitmapCache* images, int x, int y) = 0;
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
    // The name is clipped to what shows at this x; another x redraws it.
    int pictureX = 0;
    std::unique_ptr<wxBitmap> picture;
};
