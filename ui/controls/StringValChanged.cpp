/*
 * Defines the defaulted destructor out of line, so it lives here.
 */
#include "VornUI/StringValChanged.h"

StringValChanged::~StringValChanged() = default;
