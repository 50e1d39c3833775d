/*
 * Defines the destructor out of line, with the default cleanup only.
 */
#include "VornUI/NodeButtonPushHint.h"

NodeButtonPushHint::~NodeButtonPushHint() = default;
