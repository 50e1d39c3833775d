/*
 * Defines the destructor out of line, with the default cleanup only.
 */
#include "VornUI/NodeChangedHint.h"

NodeChangedHint::~NodeChangedHint() = default;
