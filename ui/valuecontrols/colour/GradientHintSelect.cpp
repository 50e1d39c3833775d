/*
 * Compiles the defaulted destructor once, rather than in each includer.
 */
#include "VornUI/GradientHintSelect.h"

GradientHintSelect::~GradientHintSelect() = default;
