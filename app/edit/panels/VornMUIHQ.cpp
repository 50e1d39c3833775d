#include "shell/VornMUIHQ.h"

VornMUIHQ::VornMUIHQ() : ViewModeHQ(1024, 768, -1, -1, 0) {}

VornMUIHQ::~VornMUIHQ() = default;
