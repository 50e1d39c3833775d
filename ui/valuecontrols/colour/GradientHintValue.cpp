/*
 * Provides the defaulted destructor as a single out-of-line definition.
 */
#include "VornUI/GradientHintValue.h"

GradientHintValue::~GradientHintValue() = default;
