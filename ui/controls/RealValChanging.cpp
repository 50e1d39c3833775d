/*
 * Defines the defaulted destructor out of line, so it lives here.
 */
#include "VornUI/RealValChanging.h"

RealValChanging::~RealValChanging() = default;
