#pragma once

#include "VornUI/MUITreeEditBase.h"

// A tree row's edit box: shows the number or text of every value hint its
// row's group carries.
class MUITreeSubEditBox : public MUITreeEditBase
{
public:
    using MUITreeEditBase::MUITreeEditBase;
    void OnUpdate(unsigned id, VornControl* source, VornControlHint* hint) override;
};
