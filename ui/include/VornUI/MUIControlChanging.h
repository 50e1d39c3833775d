#pragma once

#include "VornUI/VornControlHint.h"

// A value is changing and more changes will follow (a drag in progress).
class MUIControlChanging : public VornControlHint
{
public:
    ~MUIControlChanging() override;
};
