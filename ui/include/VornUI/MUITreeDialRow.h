#pragma once

#include "VornUI/MUITreeControlBase.h"
#include "VornUI/ValInterface.h"

#include <string>

class VornEdit;
class wxBitmap;

// What the two dial rows share: a 55 x 38 dial right of the alignment
// point with an edit box beside it, 44 pixels high; the box is the row's
// one stop in the tab order.
class MUITreeDialRow : public MUITreeControlBase, public IntVal, public RealVal
{
public:
    static constexpr int DialWidth = 55;
    static constexpr int DialHeight = 38;
    static constexpr int Gap = 6;

    MUITreeDialRow(AssetManager* assets, std::string label, bool hasFunctionButton, bool real);
    ~MUITreeDialRow() override;

    int GetMaxWidth() override { return GetAllignmentPt() + 103 + DialWidth; }
    int GetMaxHeight() override { return DialHeight + Gap; }
    void SetTabbingMachineToControls(VornTabbingMachine* machine) override;
    VornEdit* GetEditBox() const { return editBox; }

protected:
    int DialTop() { return GetMaxHeight() / 2 - DialHeight / 2; }
    // Creates the box from the rows' number skin beside the dial.
    void CreateEditBox(VornEdit* box, bool editable, int style);
    bool IsReal() const { return real; }

private:
    VornEdit* editBox = nullptr;
    const wxBitmap* editImage = nullptr;
    bool real;
};
