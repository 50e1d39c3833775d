#pragma once

#include <memory>
#include <vector>

#include "VornCore/Plugin.h"

// Appends the factories of the texture family: trees, leaves, blends, leaf
// and mask functions, coordinates kinds and the bases.
void AddTextureFactories(std::vector<std::unique_ptr<Plugin>>& factories);
