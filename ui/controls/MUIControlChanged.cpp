/*
 * Defines the destructor out of line, with the default cleanup only.
 */
#include "VornUI/MUIControlChanged.h"

MUIControlChanged::~MUIControlChanged() = default;
