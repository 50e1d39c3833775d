#pragma once

#include "VornUI/VornControlHint.h"

// Sent by an auto-repeat button: first is true on the report made at the
// press and false on the repeats while the button is held.
class VornMomentHint : public VornControlHint
{
public:
    explicit VornMomentHint(bool isFirst = false) : first(isFirst) {}
    ~VornMomentHint() override;

    bool first;
};
