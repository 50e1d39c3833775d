/*
 * Gives the class its destructor here, out of line and defaulted.
 */
#include "VornUI/ColourHintValue.h"

ColourHintValue::~ColourHintValue() = default;
