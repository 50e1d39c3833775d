#pragma once

#include "VornUI/MUITreeDialRow.h"

class MUITreeSubAngle;

// An angle dial with an edit box, for an angle in radians shown in degrees,
// a fraction of a year shown as a date or a fraction of a day shown as a
// clock time.
class MUITreeAngleSelect : public MUITreeDialRow
{
public:
    enum DisplayStyle
    {
        ShowAngle = 0,
        ShowDate = 1,
        ShowTime = 2
    };

    MUITreeAngleSelect(AssetManager* assets, std::string label, bool hasFunctionButton, bool real, bool editable);
    ~MUITreeAngleSelect() override;

    using MUITreeDialRow::Create;
    bool Create(wxWindow* parent, int id, VornControlGroup* group, long style) override;
    void OnUpdate(unsigned id, VornControl* source, VornControlHint* hint) override;

    void GetValue(int& out) override { out = static_cast<int>(value + 0.5); }
    void SetValue(int v) override { SetValue(static_cast<double>(v)); }
    void GetValue(double& out) override { out = value; }
    void SetValue(double v) override;

    // Before Create.
    void SetDisplayStyle(int style);
    int GetDisplayStyle() const { return displayStyle; }
    void SetRangeVals(double low, double high);
    void SetZeroVal(double degrees);
    double GetZeroVal() const { return zeroDirection; }
    void SetClockwiseVal(bool flag);
    bool GetClockwiseVal() const { return clockwise; }
    MUITreeSubAngle* GetDial() const { return dial; }

private:
    double Position(double v) const;

    MUITreeSubAngle* dial = nullptr;
    double upper;
    double lower = 0.0;
    double range;
    bool editable;
    int displayStyle = ShowAngle;
    double value = 0.0;
    bool clockwise = false;
    double zeroDirection = 270.0;
};
