#pragma once

#include <memory>

#include "renderroom/VornRenderEntry.h"

// The five built-in render settings the program starts with, from the
// quickest to the finest, and the planet wizard's preview settings; each
// carries the id it is given. They differ from a default entry only in name,
// antialiasing, geometry detail and shadows.
std::unique_ptr<VornRenderEntry> CreateRenderPresetLow(int id);
std::unique_ptr<VornRenderEntry> CreateRenderPresetMedium(int id);
std::unique_ptr<VornRenderEntry> CreateRenderPresetNormal(int id);
std::unique_ptr<VornRenderEntry> CreateRenderPresetHigh(int id);
std::unique_ptr<VornRenderEntry> CreateRenderPresetMaximum(int id);
std::unique_ptr<VornRenderEntry> CreateWizardRenderEntry(int id);
