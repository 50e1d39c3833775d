#pragma once

#include "VornUI/MUITreeEditBase.h"

// A tree row's box that shows a fraction of a day as a clock time.
class TimeEditBox : public MUITreeEditBase
{
public:
    using MUITreeEditBase::MUITreeEditBase;
    void OnUpdate(unsigned id, VornControl* source, VornControlHint* hint) override;

protected:
    bool AcceptCommit(const std::string& typed) override;
};
