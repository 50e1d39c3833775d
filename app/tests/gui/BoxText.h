#pragma once

#include <string>

#include "VornUI/VornEdit.h"

// The text a box holds.
inline std::string Text(VornEdit* box)
{
    std::string text;
    box->GetText(text);
    return text;
}
