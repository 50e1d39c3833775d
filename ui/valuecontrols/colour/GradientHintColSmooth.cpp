/*
 * Defines the destructor out of line, with default member cleanup.
 */
#include "VornUI/GradientHintColSmooth.h"

GradientHintColSmooth::~GradientHintColSmooth() = default;
