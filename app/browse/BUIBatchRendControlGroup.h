#pragma once

#include "VornUI/VornControlGroup.h"
#include "browse/BUIOwnedGroup.h"

// The cancel, cancel-all and pause buttons shown while the render queue is
// processed.
class BUIBatchRendControlGroup : public BUIOwnedGroup<VornControlGroup>
{
public:
    using BUIOwnedGroup::BUIOwnedGroup;
    ~BUIBatchRendControlGroup() override;
};
