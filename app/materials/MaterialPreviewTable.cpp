#include "materials/MaterialPreviewTable.h"

#include <cmath>
#include <fstream>
#include <sstream>

#include "VornUtil/VornInputStream.h"

MaterialPreviewTable::MaterialPreviewTable() : points(3 * Points, 0.0f), normals(3 * Points, 0.0f) {}

bool MaterialPreviewTable::Read(const std::string& path)
{
    std::ifstream file(path, std::ios::binary | std::ios::ate);
    if (!file || file.tellg() != static_cast<std::streamoff>(Points) * RecordBytes)
        return false;
    file.seekg(0);
    std::ostringstream bytes(std::ios::binary);
    bytes << file.rdbuf();
    std::istringstream stream(bytes.str(), std::ios::binary);
    VornInputStream in(stream);
    std::vector<float> readPoints(points.size()), readNormals(normals.size());
    for (int i = 0; i < Points; ++i)
        for (std::vector<float>* target : {&readPoints, &readNormals})
            for (int axis = 0; axis < 3; ++axis)
            {
                const double value = in.ReadDouble();
                // Beyond a float's range a value would turn into infinity.
                if (!in.good() || !std::isfinite(value) || std::fabs(value) > 1e30)
                    return false;
                (*target)[3 * i + axis] = static_cast<float>(value);
            }
    points.swap(readPoints);
    normals.swap(readNormals);
    side = ShippedSide;
    return true;
}
