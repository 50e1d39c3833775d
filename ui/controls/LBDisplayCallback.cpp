/*
 * Defines the destructor out of line, with the default cleanup only.
 */
#include "VornUI/LBDisplayCallback.h"

LBDisplayCallback::~LBDisplayCallback() = default;
