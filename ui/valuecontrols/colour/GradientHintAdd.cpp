/*
 * Holds just the defaulted destructor, kept out of the header.
 */
#include "VornUI/GradientHintAdd.h"

GradientHintAdd::~GradientHintAdd() = default;
