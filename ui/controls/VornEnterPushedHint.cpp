/*
 * Supplies the out-of-line destructor, which does nothing beyond destroying members and bases.
 */
#include "VornUI/VornEnterPushedHint.h"

VornEnterPushedHint::~VornEnterPushedHint() = default;
