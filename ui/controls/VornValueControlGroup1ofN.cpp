#include "VornUI/VornValueControlGroup1ofN.h"

VornValueControlGroup1ofN::~VornValueControlGroup1ofN() = default;

// Both registries may file something under the id. An owned member that
// both hold is deleted once: its destructor leaves the second registry
// before the second removal looks.
bool VornValueControlGroup1ofN::DeRegister(unsigned id, bool keep)
{
    const bool fromOneOfN = VornControlGroup1ofN::DeRegister(id, keep);
    const bool fromValue = VornControlGroupValue::DeRegister(id, keep);
    return fromOneOfN || fromValue;
}
