/*
 * Hands ViewModeHQ its fixed arguments; all behaviour comes from that base.
 */
#include "shell/VornRRHQ.h"

VornRRHQ::VornRRHQ() : ViewModeHQ(1024, 768, -1, -1, 0) {}

VornRRHQ::~VornRRHQ() = default;
