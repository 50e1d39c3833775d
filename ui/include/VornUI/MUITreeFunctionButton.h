#pragma once

#include "VornUI/MUITreeSourceButton.h"

#include <string>

// A parameter driven by a function graph.
class MUITreeFunctionButton : public MUITreeSourceButton
{
public:
    MUITreeFunctionButton(AssetManager* assets, std::string label, bool hasFunctionButton);
};
