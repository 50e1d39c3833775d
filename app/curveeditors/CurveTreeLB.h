#pragma once

#include "VornUI/MUITreeLB.h"

class CurveEditControl;
class CurveHolder;

// The curve panel's "Beyond Input" row: how the curves continue outside
// their input range.
class CurveTreeLB : public MUITreeLB
{
public:
    CurveTreeLB(AssetManager* assets, std::string label, CurveHolder* holder, CurveEditControl* panel);

    void UpDateData(VornListBox* box) override;
    using MUITreeLB::UpDateData;
    void OnItemSelected() override;
    CurveEditControl* GetPanel() const { return panel; }

private:
    CurveHolder* holder;
    CurveEditControl* panel;
};
