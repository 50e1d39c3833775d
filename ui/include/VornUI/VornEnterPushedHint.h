#pragma once

#include "VornUI/VornControlHint.h"

// Enter was pressed in an edit box.
class VornEnterPushedHint : public VornControlHint
{
public:
    ~VornEnterPushedHint() override;
};
