#pragma once

#include <string>
#include <vector>

// The terrain patch the material previews draw: a 150 x 150 grid of points
// with their normals, sampled over a square of the given side. Until a
// sample is read or taken, every point and normal is zero.
class MaterialPreviewTable
{
public:
    static constexpr int GridSide = 150;
    static constexpr int Points = GridSide * GridSide;
    // Each record: a position and a normal, three 10-byte doubles each.
    static constexpr int RecordBytes = 6 * 10;
    static constexpr double ShippedSide = 100000.0;

    MaterialPreviewTable();

    // Reads the shipped sample: Points records and nothing else. A file that
    // is missing, of another size or holds values that are not numbers
    // leaves the table as it was; false then.
    bool Read(const std::string& path);

    // Three floats per point, in grid order, row by row.
    const std::vector<float>& GetPoints() const { return points; }
    const std::vector<float>& GetNormals() const { return normals; }
    double GetSide() const { return side; }

private:
    std::vector<float> points;
    std::vector<float> normals;
    double side = ShippedSide;
};
