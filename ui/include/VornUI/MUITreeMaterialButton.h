#pragma once

#include "VornUI/MUITreeSubPrimBase.h"

#include <string>

// A material edited in its own editor; never with a function button.
class MUITreeMaterialButton : public MUITreeSubPrimBase
{
public:
    MUITreeMaterialButton(AssetManager* assets, std::string label);
    using MUITreeSubPrimBase::Create;
    bool Create(wxWindow* parent, int id, VornControlGroup* group, long style) override;
};
