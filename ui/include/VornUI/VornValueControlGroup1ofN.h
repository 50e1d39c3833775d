#pragma once

#include "VornUI/VornControlGroup1ofN.h"
#include "VornUI/VornControlGroupValue.h"

// A one-of-N group that is also a value group. The two bases keep
// registries of their own; controls register through the one-of-N base,
// which they are handed as their group. A de-registration by id, addressed
// to either base, removes the control from whichever registry holds it.
class VornValueControlGroup1ofN : public VornControlGroup1ofN, public VornControlGroupValue
{
public:
    VornValueControlGroup1ofN() = default;
    VornValueControlGroup1ofN(const VornValueControlGroup1ofN& other) = default;
    VornValueControlGroup1ofN& operator=(const VornValueControlGroup1ofN& other) = default;
    ~VornValueControlGroup1ofN() override;

    bool DeRegister(unsigned id, bool keep) override;
    using VornControlGroup1ofN::DeRegister;
};
