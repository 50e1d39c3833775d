/*
 * Gives the class its defaulted destructor here, outside the header.
 */
#include "VornUI/GradientControlHint.h"

GradientControlHint::~GradientControlHint() = default;
