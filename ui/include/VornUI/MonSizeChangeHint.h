#pragma once

#include "VornUI/VornControlHint.h"

// Sent by a table after every motion step of a drag on its resize grip,
// once its new height is in place.
class MonSizeChangeHint : public VornControlHint
{
public:
    MonSizeChangeHint() = default;
    ~MonSizeChangeHint() override;
};
