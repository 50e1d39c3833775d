/*
 * Defines the defaulted destructor out of line, so it lives here.
 */
#include "VornUI/StringValChanging.h"

StringValChanging::~StringValChanging() = default;
