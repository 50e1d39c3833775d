/*
 * Defines the defaulted destructor of the hint passed along with updates.
 */
#include "VornUI/VornControlHint.h"

VornControlHint::~VornControlHint() = default;
