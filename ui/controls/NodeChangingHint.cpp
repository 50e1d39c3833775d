/*
 * Defines the destructor out of line, with the default cleanup only.
 */
#include "VornUI/NodeChangingHint.h"

NodeChangingHint::~NodeChangingHint() = default;
