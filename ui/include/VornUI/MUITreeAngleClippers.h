#pragma once

#include "VornUI/MUITreeDialRow.h"
#include "VornUtil/Color.h"

class MUITreeSubAngleClippers;

// A callipers dial with an edit box in degrees, for an angle in radians
// 0..pi; the row keeps the opening as a fraction of pi.
class MUITreeAngleClippers : public MUITreeDialRow
{
public:
    MUITreeAngleClippers(AssetManager* assets, std::string label, bool hasFunctionButton, bool real);
    ~MUITreeAngleClippers() override;

    using MUITreeDialRow::Create;
    bool Create(wxWindow* parent, int id, VornControlGroup* group, long style) override;
    void OnUpdate(unsigned id, VornControl* source, VornControlHint* hint) override;

    void GetValue(int& out) override;
    void SetValue(int v) override;
    void GetValue(double& out) override;
    void SetValue(double v) override;
    MUITreeSubAngleClippers* GetDial() const { return dial; }

private:
    void SetFraction(double f);

    MUITreeSubAngleClippers* dial = nullptr;
    Color middleColour{0.6, 0.6, 0.6};
    float fraction = 0.0f;
};
