/*
 * Copies the preview table's points, normals and width into a sample and finds its lowest height.
 */
#include "materialeditors/PreviewSample.h"

#include <algorithm>

#include "materialeditors/MaterialPreviewTable.h"

PreviewSample PreviewSample::From(const MaterialPreviewTable* table)
{
    PreviewSample sample;
    if (table != nullptr)
    {
        sample.positions = table->GetPoints();
        sample.normals = table->GetNormals();
        sample.width = table->GetSide();
    }
    sample.FindLowest();
    return sample;
}

void PreviewSample::FindLowest()
{
    lowest = 0.0f;
    // The first point seeds the minimum, so a patch wholly above zero does not answer 0.
    for (int i = 0; i < Points; ++i)
        lowest = i == 0 ? positions[2] : std::min(lowest, positions[3 * i + 2]);
}
