/*
 * Holds only the defaulted destructor, defined outside the header.
 */
#include "VornUI/SlugButtonGroup.h"

SlugButtonGroup::~SlugButtonGroup() = default;
