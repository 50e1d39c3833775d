/*
 * Gives the class its destructor here, out of line and defaulted.
 */
#include "VornUI/ColourHintCurrentHSV.h"

ColourHintCurrentHSV::~ColourHintCurrentHSV() = default;
