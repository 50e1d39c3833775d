#pragma once

#include <string>
#include <string_view>
#include <vector>

class Core;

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
    // The same for the file's bytes held in memory.
    bool ReadBytes(std::string_view bytes);

    // A sample taken from the planet: Points points and normals (three
    // floats each) over a square of the given side. Anything of another
    // size, or a side that is not a positive number, leaves the table as it
    // was; false then.
    bool Set(std::vector<float> newPoints, std::vector<float> newNormals, double newSide);

    // Samples the planet around the core's current camera: row r and column
    // c (entry 150 r + c) lie at (u, v) = -size / 2 + (r, c) size / 150 along
    // the local frame's Right and Direction from the eye; the point is
    // (u, v, ground height there), the normal the ground normal in that
    // frame. A height or normal that is not a number gives a flat point.
    // False, with the table kept, without a camera or for a size that is not
    // a positive number.
    bool Resample(Core& core, double size);

    // Three floats per point, in grid order, row by row.
    const std::vector<float>& GetPoints() const { return points; }
    const std::vector<float>& GetNormals() const { return normals; }
    double GetSide() const { return side; }

private:
    std::vector<float> points;
    std::vector<float> normals;
    double side = ShippedSide;
};
