#pragma once

#include "VornUI/MUITreeEditBase.h"

// A tree row's box that shows a fraction of a year as a date.
class DateEditBox : public MUITreeEditBase
{
public:
    using MUITreeEditBase::MUITreeEditBase;
    void OnUpdate(unsigned id, VornControl* source, VornControlHint* hint) override;

protected:
    // A date shown in words is read back as a number only.
    bool AcceptCommit(const std::string& typed) override;
};
