#pragma once

#include "VornUI/MUITreeNumberRow.h"

class MUITreeSubThumbWheel;

// A number edited with a thumb wheel dragged sideways and an edit box.
class MUITreeThumbWheel : public MUITreeNumberRow
{
public:
    MUITreeThumbWheel(AssetManager* assets, std::string label, bool hasFunctionButton, double maximum,
                      double minimum, double value, double step, bool real);
    ~MUITreeThumbWheel() override;

    using MUITreeNumberRow::Create;
    bool Create(wxWindow* parent, int id, VornControlGroup* group, long style) override;
    int GetMaxWidth() override;
    void OnUpdate(unsigned id, VornControl* source, VornControlHint* hint) override;
    void SetVal(double value, bool, int) override;
    // Re-ranges the wheel and shows the value; the row's value stays.
    void ResetVals(double minimum, double maximum, double value);
    MUITreeSubThumbWheel* GetWheel() const { return wheel; }

private:
    MUITreeSubThumbWheel* wheel = nullptr;
    double maximum;
    double minimum;
    double step;
};
