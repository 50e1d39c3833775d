#pragma once

#include "VornUI/MUITreeLB.h"

class CurveEditControl;
class CurveHolder;

// The curve panel's "Beyond Output" row: what happens to values outside
// the output range.
class CurveTreeRangeClampLB : public MUITreeLB
{
public:
    CurveTreeRangeClampLB(AssetManager* assets, std::string label, CurveHolder* holder, CurveEditControl* panel);

    void UpDateData(VornListBox* box) override;
    using MUITreeLB::UpDateData;
    void OnItemSelected() override;
    CurveEditControl* GetPanel() const { return panel; }

private:
    CurveHolder* holder;
    CurveEditControl* panel;
};
