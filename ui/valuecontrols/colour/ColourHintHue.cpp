/*
 * Gives the class its destructor here, out of line and defaulted.
 */
#include "VornUI/ColourHintHue.h"

ColourHintHue::~ColourHintHue() = default;
