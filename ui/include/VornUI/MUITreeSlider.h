#pragma once

#include "VornUI/MUITreeNumberRow.h"

class MUITreeSubSlider;
class ScaleEditBox;

// A number inside a fixed range: a slider over 0..1 and an edit box that
// shows lower + position x range. Values are not clamped.
class MUITreeSlider : public MUITreeNumberRow
{
public:
    MUITreeSlider(AssetManager* assets, std::string label, bool hasFunctionButton, double upper, double lower,
                  double value, bool real);
    ~MUITreeSlider() override;

    using MUITreeNumberRow::Create;
    bool Create(wxWindow* parent, int id, VornControlGroup* group, long style) override;
    int GetMaxWidth() override { return GetAllignmentPt() + 143; }
    void OnUpdate(unsigned id, VornControl* source, VornControlHint* hint) override;
    void SetVal(double value, bool, int) override;
    MUITreeSubSlider* GetSlider() const { return slider; }

private:
    double Position(double v) const;

    MUITreeSubSlider* slider = nullptr;
    double upper;
    double lower;
    double range;
};
