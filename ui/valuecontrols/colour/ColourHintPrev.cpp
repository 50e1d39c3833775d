/*
 * Gives the class its destructor here, out of line and defaulted.
 */
#include "VornUI/ColourHintPrev.h"

ColourHintPrev::~ColourHintPrev() = default;
