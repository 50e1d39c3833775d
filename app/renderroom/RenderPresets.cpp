/*
 * Makes each settings entry with one call to VornRenderEntry::Preset, differing in the name and
 * three numbers. From Low to Maximum none of these numbers ever falls, and the digit leading each
 * name keeps the same order when sorted by name.
 */
#include "renderroom/RenderPresets.h"

std::unique_ptr<VornRenderEntry> CreateRenderPresetLow(int id)
{
    return VornRenderEntry::Preset(id, "1. Low", 1, 0.1, 0);
}

std::unique_ptr<VornRenderEntry> CreateRenderPresetMedium(int id)
{
    return VornRenderEntry::Preset(id, "2. Medium", 1, 0.25, 0);
}

std::unique_ptr<VornRenderEntry> CreateRenderPresetNormal(int id)
{
    return VornRenderEntry::Preset(id, "3. Normal", 2, 0.5, 0);
}

std::unique_ptr<VornRenderEntry> CreateRenderPresetHigh(int id)
{
    return VornRenderEntry::Preset(id, "4. High", 3, 0.7, 1);
}

std::unique_ptr<VornRenderEntry> CreateRenderPresetMaximum(int id)
{
    return VornRenderEntry::Preset(id, "5. Maximum", 5, 1.0, 1);
}

// Uses the same three numbers as Medium but holds its own copy, so a change to one does not reach
// the other.
std::unique_ptr<VornRenderEntry> CreateWizardRenderEntry(int id)
{
    return VornRenderEntry::Preset(id, "PWizard RenderEntry", 1, 0.25, 0);
}
