/*
 * Gives the class its destructor here, out of line and defaulted.
 */
#include "VornUI/ColourHintCurrentRGB.h"

ColourHintCurrentRGB::~ColourHintCurrentRGB() = default;
