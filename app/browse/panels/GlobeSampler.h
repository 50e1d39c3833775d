#pragma once

#include <vector>

// Colours of the globe's map from the world's planet: ground heights for a
// whole grid of map cells at once on the core's worker threads, normals from
// neighbouring heights, then the planet's or the ocean's material colour.
class GlobeSampler
{
public:
    // mode: 1 unshaded, 2 shaded, 3 full shading (anything else is black).
    GlobeSampler(int mode, int mapWidth, int mapHeight);

    // Cells in rows firstRow, firstRow + step, ... (rows of them) and columns
    // 0, step, ... below mapWidth; out gets 3 bytes per cell, row after row.
    // Black without a core, a planet or its material.
    void Sample(int firstRow, int rows, int step, std::vector<unsigned char>& out) const;

private:
    int mode;
    int width;
    int height;
};
