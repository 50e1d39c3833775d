/*
 * Fills the preview's terrain grid either from a file of extended precision records or by sampling
 * the planet around the current camera. Each route builds its values in separate vectors and swaps
 * them in only once everything has succeeded, so a failure leaves the previous table intact. Read
 * checks the file size and hands the bytes to ReadBytes, while Resample ends in Set.
 */
#include "materialeditors/MaterialPreviewTable.h"

#include <cmath>
#include <cstring>
#include <fstream>
#include <utility>

#include "VornCore/Camera.h"
#include "VornCore/Core.h"
#include "VornCore/FunContext.h"
#include "VornUtil/Extended80.h"
#include "VornUtil/Matrix.h"

// The vectors get their full length here, 67500 floats each, and later loads are sized or checked
// against it.
MaterialPreviewTable::MaterialPreviewTable() : points(3 * Points, 0.0f), normals(3 * Points, 0.0f) {}

namespace
{
// 22500 records of 60 bytes make 1350000 bytes.
constexpr std::size_t PreviewFileBytes = std::size_t(MaterialPreviewTable::Points) * MaterialPreviewTable::RecordBytes;
} // namespace

bool MaterialPreviewTable::Read(const std::string& path)
{
    // Opening at the end makes tellg give the file's size; the seek back to 0 is then needed
    // before reading.
    std::ifstream file(path, std::ios::binary | std::ios::ate);
    // A file of another size is refused before it is read.
    if (!file || file.tellg() != static_cast<std::streamoff>(PreviewFileBytes))
        return false;
    file.seekg(0);
    std::string bytes(PreviewFileBytes, '\0');
    if (!file.read(bytes.data(), static_cast<std::streamsize>(bytes.size())))
        return false;
    return ReadBytes(bytes);
}

bool MaterialPreviewTable::ReadBytes(std::string_view bytes)
{
    if (bytes.size() != PreviewFileBytes)
        return false;
    std::vector<float> readPoints(points.size()), readNormals(normals.size());
    const char* next = bytes.data();
    // Each record holds the three point axes, then the three normal axes, ten bytes apiece. The
    // normal's y in record 1 therefore starts at byte 60 + 30 + 10 = 100.
    for (int i = 0; i < Points; ++i)
        for (std::vector<float>* target : {&readPoints, &readNormals})
            for (int axis = 0; axis < 3; ++axis)
            {
                Extended80::Bytes stored;
                std::memcpy(stored.data(), next, stored.size());
                next += stored.size();
                const double value = Extended80::Decode(stored);
                // Beyond a float's range a value would turn into infinity.
                if (!std::isfinite(value) || std::fabs(value) > 1e30)
                    return false;
                (*target)[3 * i + axis] = static_cast<float>(value);
            }
    points.swap(readPoints);
    normals.swap(readNormals);
    side = ShippedSide;
    return true;
}

bool MaterialPreviewTable::Set(std::vector<float> newPoints, std::vector<float> newNormals, double newSide)
{
    // NaN would slip past the test for a side of zero or less, hence the separate finite check.
    // The entries themselves are not examined, so callers must supply usable ones.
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
    // A copy, so the positions written in the loop do not disturb the core's base context.
    FunContext ctx = *core.BaseFunContext();
    Vec3d eye;
    camera->GetPosition(eye, &ctx);
    const Matrix frame = core.PlanetSpace(eye);
    const Vec3d right = frame.Right();
    const Vec3d direction = frame.Direction();
    const Vec3d up = frame.Up();
    const auto dot = [](const Vec3d& a, const Vec3d& b) { return a.x * b.x + a.y * b.y + a.z * b.z; };
    const double step = size * (1.0 / GridSide);
    // The grid starts at minus half the size but ends one step short of plus half: size 300 gives
    // step 2, first coordinate -150 and last 148.
    const double start = -0.5 * size;
    std::vector<float> newPoints(points.size());
    std::vector<float> newNormals(normals.size());
    for (int r = 0; r < GridSide; ++r)
        for (int c = 0; c < GridSide; ++c)
        {
            const double u = start + r * step;
            const double v = start + c * step;
            // Points are laid out on the flat plane through the eye, and PlanetHeight then leaves
            // the altitude and normal for that position in ctx.
            ctx.position = eye + right * u + direction * v;
            core.PlanetHeight(&ctx, 1);
            // Projecting onto the local axes turns the planet's normal into one with z up,
            // matching the points' own frame.
            const Vec3d n(dot(ctx.normal, right), dot(ctx.normal, direction), dot(ctx.normal, up));
            // One bad component discards the height and the whole normal together, so a point
            // never mixes sampled and substitute values. The height limit is the one ReadBytes
            // applies.
            const bool usable = std::isfinite(ctx.altitude) && std::isfinite(n.x) && std::isfinite(n.y) &&
                                std::isfinite(n.z) && std::fabs(ctx.altitude) < 1e30;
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
