/*
 * Gives the hint class its destructor, defaulted here out of line.
 */
#include "VornUI/VornMomentHint.h"

VornMomentHint::~VornMomentHint() = default;
