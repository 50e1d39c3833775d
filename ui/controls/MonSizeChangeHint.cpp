/*
 * Defines the destructor out of line, with the default cleanup only.
 */
#include "VornUI/MonSizeChangeHint.h"

MonSizeChangeHint::~MonSizeChangeHint() = default;
