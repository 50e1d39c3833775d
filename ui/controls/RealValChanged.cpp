/*
 * Defines the defaulted destructor out of line, so it lives here.
 */
#include "VornUI/RealValChanged.h"

RealValChanged::~RealValChanged() = default;
