/*
 * Defines the destructor out of line, with the default cleanup only.
 */
#include "VornUI/LButDisplayCallback.h"

LButDisplayCallback::~LButDisplayCallback() = default;
