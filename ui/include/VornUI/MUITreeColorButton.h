#pragma once

#include "VornUI/MUITreeSubPrimBase.h"
#include "VornUI/ValInterface.h"

#include <memory>
#include <string>

class VornColImageHolder;

// A colour edited in the colour dialog; the button is a swatch of it.
class MUITreeColorButton : public MUITreeSubPrimBase, public ColorVal
{
public:
    MUITreeColorButton(AssetManager* assets, std::string label, bool hasFunctionButton, Color colour);
    ~MUITreeColorButton() override;

    using MUITreeSubPrimBase::Create;
    bool Create(wxWindow* parent, int id, VornControlGroup* group, long style) override;
    void GetValue(Color& out) override { out = colour; }
    void SetValue(Color value) override;

private:
    Color colour;
    std::unique_ptr<VornColImageHolder> swatch;
};
