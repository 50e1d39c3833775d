#pragma once

#include <vector>

class MaterialPreviewTable;

// The terrain patch one preview pass shades: 150 x 150 points and normals
// (three floats each, index x + 150 y), the patch's width in metres and the
// lowest height among the points. Passes share it read-only across threads.
struct PreviewSample
{
    static constexpr int Side = 150;
    static constexpr int Points = Side * Side;

    std::vector<float> positions = std::vector<float>(3 * Points, 0.0f);
    std::vector<float> normals = std::vector<float>(3 * Points, 0.0f);
    double width = 100000.0;
    float lowest = 0.0f;

    // A copy of the application's table; a null table gives a flat patch.
    static PreviewSample From(const MaterialPreviewTable* table);
    // The smallest third coordinate of the positions.
    void FindLowest();
};
