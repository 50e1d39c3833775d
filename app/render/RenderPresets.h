#pragma once

#include <memory>

#include "render/RenderSettingsRecord.h"

// The five built-in render settings the program starts with, from the
// quickest to the finest; each carries the id it is given. They differ from
// the default settings only in name, antialiasing, geometry detail and
// shadows.
std::unique_ptr<RenderSettingsRecord> CreateRenderPresetLow(int id);
std::unique_ptr<RenderSettingsRecord> CreateRenderPresetMedium(int id);
std::unique_ptr<RenderSettingsRecord> CreateRenderPresetNormal(int id);
std::unique_ptr<RenderSettingsRecord> CreateRenderPresetHigh(int id);
std::unique_ptr<RenderSettingsRecord> CreateRenderPresetMaximum(int id);
