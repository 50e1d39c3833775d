#pragma once

#include "VornUI/MUITreeSubPrimBase.h"

#include <string>

// A curve edited in its own editor; never with a function button.
class MUITreeCurveButton : public MUITreeSubPrimBase
{
public:
    MUITreeCurveButton(AssetManager* assets, std::string label);
    using MUITreeSubPrimBase::Create;
    bool Create(wxWindow* parent, int id, VornControlGroup* group, long style) override;
};
