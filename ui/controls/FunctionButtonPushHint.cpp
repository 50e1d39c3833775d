/*
 * Defines the destructor out of line, with the default cleanup only.
 */
#include "VornUI/FunctionButtonPushHint.h"

FunctionButtonPushHint::~FunctionButtonPushHint() = default;
