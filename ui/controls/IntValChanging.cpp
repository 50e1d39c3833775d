/*
 * Defines the destructor out of line, with the default cleanup only.
 */
#include "VornUI/IntValChanging.h"

IntValChanging::~IntValChanging() = default;
