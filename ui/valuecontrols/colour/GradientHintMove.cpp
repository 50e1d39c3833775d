/*
 * Places the defaulted destructor in this one translation unit.
 */
#include "VornUI/GradientHintMove.h"

GradientHintMove::~GradientHintMove() = default;
