/*
 * Defines the defaulted destructor that the header only declares.
 */
#include "VornUI/GradientHintRange.h"

GradientHintRange::~GradientHintRange() = default;
