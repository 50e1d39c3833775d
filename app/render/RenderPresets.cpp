/*
 * Builds each preset from a default RenderSettingsRecord by replacing a few values in Preset, and
 * hands ownership of the new record to the caller.
 */
#include "render/RenderPresets.h"

#include <string>

namespace
{
std::unique_ptr<RenderSettingsRecord> Preset(int id, const char* name, int antialiasing, double detail, int shadows)
{
    // Fields not set below keep the record's defaults, such as 1024 by 468 pixels, so changing a
    // default there changes all five presets.
    auto preset = std::make_unique<RenderSettingsRecord>();
    preset->name = name;
    preset->antialiasing = antialiasing;
    preset->geometryDetail = detail;
    preset->shadows = shadows;
    preset->id = id;
    return preset;
}
} // namespace

std::unique_ptr<RenderSettingsRecord> CreateRenderPresetLow(int id) { return Preset(id, "1. Low", 1, 0.1, 0); }

std::unique_ptr<RenderSettingsRecord> CreateRenderPresetMedium(int id) { return Preset(id, "2. Medium", 1, 0.25, 0); }

std::unique_ptr<RenderSettingsRecord> CreateRenderPresetNormal(int id) { return Preset(id, "3. Normal", 2, 0.5, 0); }

std::unique_ptr<RenderSettingsRecord> CreateRenderPresetHigh(int id) { return Preset(id, "4. High", 3, 0.7, 1); }

std::unique_ptr<RenderSettingsRecord> CreateRenderPresetMaximum(int id)
{
    return Preset(id, "5. Maximum", 5, 1.0, 1);
}
