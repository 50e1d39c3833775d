/*
 * Gives the class its destructor here, out of line and defaulted.
 */
#include "VornUI/ColourHintSaturation.h"

ColourHintSaturation::~ColourHintSaturation() = default;
