#pragma once

#include "VornUI/VornControlHint.h"

// Sent to the curve panel's rows by the row that became the selected one,
// so the others turn their select buttons off.
class TabSelectHint : public VornControlHint
{
};
