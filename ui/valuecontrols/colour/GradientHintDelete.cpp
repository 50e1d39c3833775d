/*
 * Supplies the out-of-line destructor, which adds no cleanup steps.
 */
#include "VornUI/GradientHintDelete.h"

GradientHintDelete::~GradientHintDelete() = default;
