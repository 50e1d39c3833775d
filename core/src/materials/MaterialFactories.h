#pragma once

#include <memory>
#include <vector>

class Plugin;

// The factories of the material kinds, their blends and blend functions.
void AddMaterialFactories(std::vector<std::unique_ptr<Plugin>>& factories);
