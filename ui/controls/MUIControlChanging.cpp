/*
 * Defines the destructor out of line, with the default cleanup only.
 */
#include "VornUI/MUIControlChanging.h"

MUIControlChanging::~MUIControlChanging() = default;
