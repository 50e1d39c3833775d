#pragma once

#include "VornUI/MUITreeSubPrimBase.h"

#include <string>

// A gradient edited in its own editor; never with a function button.
class MUITreeGradientButton : public MUITreeSubPrimBase
{
public:
    MUITreeGradientButton(AssetManager* assets, std::string label);
    using MUITreeSubPrimBase::Create;
    bool Create(wxWindow* parent, int id, VornControlGroup* group, long style) override;
};
