/*
 * Fixes the browse mode's sizes and thin-border style, leaving everything else to ViewModeHQ.
 */
#include "shell/VornBUIHQ.h"

VornBUIHQ::VornBUIHQ() : ViewModeHQ(1024, 768, 1024, 768, 0x2000000) {}

VornBUIHQ::~VornBUIHQ() = default;
