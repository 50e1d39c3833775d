#pragma once

#include "VornUI/MUITreeControlBase.h"
#include "VornUI/ValInterface.h"

#include <string>

class MUITreeEditBase;
class wxBitmap;

// What the slider and thumb-wheel rows share: one number, read and
// written as an int or a real, shown in a small edit box above the row's
// control; a typed or dragged change goes up as a node hint, a value the
// program writes does not.
class MUITreeNumberRow : public MUITreeControlBase, public IntVal, public RealVal
{
public:
    MUITreeNumberRow(AssetManager* assets, std::string label, bool hasFunctionButton, double start, bool real);
    ~MUITreeNumberRow() override;

    void SetTabbingMachineToControls(VornTabbingMachine* machine) override;
    // The bool and int have no effect.
    virtual void SetVal(double value, bool, int) = 0;
    double GetVal() const { return value; }

    void GetValue(int& out) override { out = static_cast<int>(value + 0.5); }
    void SetValue(int v) override { SetVal(v, true, 0); }
    void GetValue(double& out) override { out = value; }
    void SetValue(double v) override { SetVal(v, true, 0); }

    MUITreeEditBase* GetEditBox() const { return editBox; }

protected:
    // Creates the box from the row's number skin at (A + 15, 0) and shows
    // the start value in it.
    void CreateEditBox(MUITreeEditBase* box);
    // The start value's text: the rows' format, or "%i" of it rounded.
    std::string StartText() const;
    void PostValue(double shown);

    MUITreeEditBase* editBox = nullptr;
    const wxBitmap* editImage = nullptr;
    double startValue;
    bool real;
    double value;
};
