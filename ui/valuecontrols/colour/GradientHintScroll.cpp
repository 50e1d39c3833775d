/*
 * Contains the destructor alone, defaulted outside the class body.
 */
#include "VornUI/GradientHintScroll.h"

GradientHintScroll::~GradientHintScroll() = default;
