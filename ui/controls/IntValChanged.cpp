/*
 * Defines the destructor out of line, with the default cleanup only.
 */
#include "VornUI/IntValChanged.h"

IntValChanged::~IntValChanged() = default;
