/*
 * Keeps a terrain patch as two flat float arrays, positions and normals, that are replaced only as
 * a pair. Read fills them from a file; Resample samples the planet around the current camera and
 * passes the result to Set, which checks it. New values are gathered in separate arrays and
 * swapped in last, so a failure at any step leaves the old patch in place.
 */
#include "materials/MaterialPreviewTable.h"

#include <cmath>
#include <fstream>
#include <sstream>
#include <utility>

#include "VornCore/Camera.h"
#include "VornCore/Core.h"
#include "VornCore/FunContext.h"
#include "VornUtil/Matrix.h"
#include "VornUtil/VornInputStream.h"

MaterialPreviewTable::MaterialPreviewTable() : points(3 * Points, 0.0f), normals(3 * Points, 0.0f) {}

bool MaterialPreviewTable::Read(const std::string& path)
{
    std::ifstream file(path, std::ios::binary | std::ios::ate);
    // The file was opened at its end, so tellg gives its size, which must be 22500 * 60 = 1350000
    // bytes exactly.
    if (!file || file.tellg() != static_cast<std::streamoff>(Points) * RecordBytes)
        return false;
    file.seekg(0);
    std::ostringstream bytes(std::ios::binary);
    bytes << file.rdbuf();
    std::istringstream stream(bytes.str(), std::ios::binary);
    VornInputStream in(stream);
    std::vector<float> readPoints(points.size()), readNormals(normals.size());
    // A record holds x, y, z of the position and then x, y, z of the normal, so the two targets
    // take turns within each point.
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
    // The file carries no side of its own, so a side set earlier by Set must be put back too.
    side = ShippedSide;
    return true;
}

bool MaterialPreviewTable::Set(std::vector<float> newPoints, std::vector<float> newNormals, double newSide)
{
    // The finite test is needed besides the comparison, because a NaN side would pass "newSide <=
    // 0.0" as false.
    if (newPoints.size() != points.size() || newNormals.size() != normals.size() || !std::isfinite(newSide) ||
        newSide <= 0.0)
        return false;
    points.swap(newPoints);
    normals.swap(newNormals);
    side = newSide;
    return true;
}

bool MaterialPreviewTable::Resample(Core& core, double size)
{
    const Camera* camera = core.GetCurrentCamera();
    if (camera == nullptr || !std::isfinite(size) || size <= 0.0)
        return false;
    // A copy, because the loop below overwrites the position for every sample.
    FunContext ctx = *core.BaseFunContext();
    Vec3d eye;
    camera->GetPosition(eye, &ctx);
    // The patch lies in the plane through the eye spanned by the frame's right and direction axes;
    // up serves as the height axis of the normals.
    const Matrix frame = core.PlanetSpace(eye);
    const Vec3d right = frame.Right();
    const Vec3d direction = frame.Direction();
    const Vec3d up = frame.Up();
    const auto dot = [](const Vec3d& a, const Vec3d& b) { return a.x * b.x + a.y * b.y + a.z * b.z; };
    // The step divides by 150 points, not by 149 gaps, so the last row and column stop one step
    // short of the far edge: a size of 150 samples from -75 to 74.
    const double step = size * (1.0 / GridSide);
    const double start = -0.5 * size;
    std::vector<float> newPoints(points.size());
    std::vector<float> newNormals(normals.size());
    for (int r = 0; r < GridSide; ++r)
        for (int c = 0; c < GridSide; ++c)
        {
            const double u = start + r * step;
            const double v = start + c * step;
            ctx.position = eye + right * u + direction * v;
            // The altitude and normal read below are taken from the context that this call works
            // on.
            core.PlanetHeight(&ctx, 1);
            // Turns the normal into the patch's own axes, so that z points up as it does for the
            // points.
            const Vec3d n(dot(ctx.normal, right), dot(ctx.normal, direction), dot(ctx.normal, up));
            // A sample without a usable result becomes flat ground: height 0 and normal (0, 0, 1),
            // at its regular place in the grid. The 1e30 limit is the one Read uses and keeps the
            // altitude within a float.
            const bool usable = std::isfinite(ctx.altitude) && std::isfinite(n.x) && std::isfinite(n.y) &&
                                std::isfinite(n.z) && std::fabs(ctx.altitude) < 1e30;
            // Three floats per point, row by row: r = 2, c = 3 is point 303 and starts at float
            // 909.
            float* point = &newPoints[3 * (GridSide * r + c)];
            float* normal = &newNormals[3 * (GridSide * r + c)];
            point[0] = static_cast<float>(u);
            point[1] = static_cast<float>(v);
            point[2] = usable ? static_cast<float>(ctx.altitude) : 0.0f;
            normal[0] = usable ? static_cast<float>(n.x) : 0.0f;
            normal[1] = usable ? static_cast<float>(n.y) : 0.0f;
            normal[2] = usable ? static_cast<float>(n.z) : 1.0f;
        }
    return Set(std::move(newPoints), std::move(newNormals), size);
}
