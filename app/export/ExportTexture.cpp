/*
 * Paints a picture of the ground by asking the planet's or the sea's material for a colour at each
 * pixel centre. WritePlanet and WriteArea supply only the footprint and a mapping from pixel to
 * ground; WritePicture checks that painting is possible, fills the bitmap row by row through
 * ParallelRows and saves it. The planet comes from globalCore, whose base context serves as the
 * template for each row's own copy.
 */
#include "export/ExportTexture.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <unistd.h>

#include "VornCore/Core.h"
#include "VornCore/FunContext.h"
#include "VornCore/HelperObject.h"
#include "VornCore/Material.h"
#include "VornCore/POcean.h"
#include "VornCore/PlanetBody.h"
#include "VornCore/PlanetGeometry.h"
#include "VornUtil/Bitmap.h"
#include "VornUtil/ElevationGrid.h"
#include "VornUtil/ImageFiles.h"
#include "export/AreaHeightSampler.h"
#include "export/ParallelRows.h"
#include "export/PlanetHeightSampler.h"

namespace
{
constexpr double Pi = 3.14159265358979323846;

// Clamping comes first because a value outside 0 to 1 would wrap in the byte. Rounding is to
// nearest, so 0.5 becomes 127.5 and then 128.
unsigned char Channel(double c)
{
    return static_cast<unsigned char>(std::lround(std::clamp(c, 0.0, 1.0) * 255.0));
}

// Where pixel (column, row) of a width x height picture lies, row 0 at the
// top: any point over the ground, and the pixel's footprint in metres.
using PixelPlace = std::function<Vec3d(int column, int row)>;

// Takes only the direction from over, so a unit vector and a point high above the ground serve
// alike. Needs a planet with a material, which WritePicture checks before the first pixel.
Color GroundColour(const Core& core, FunContext& ctx, const Vec3d& over, double footprint)
{
    PlanetBody* planet = core.PlanetObject();
    const double radius = core.PlanetRadius();
    const Vec3d up = PlanetGeometry::UpAt(over);
    // PlanetHeight measures from the planet's centre, so taking off the radius leaves the height
    // relative to the sphere, the same scale as SeaLevel.
    const double height = core.PlanetHeight(up * radius, 1.0) - radius;
    // One context serves a whole row, so these fields are set afresh for each pixel. Both normals
    // point straight up and the view straight down: the material is evaluated as if the ground
    // were level, whatever its slope.
    ctx.stateWord = 0;
    ctx.evaluate = 1;
    ctx.dP = footprint;
    ctx.normal = up;
    ctx.verticalNormal = up;
    ctx.direction = -up;
    ctx.altitude = height;
    const POcean* ocean = core.OceanObject();
    // Ground exactly at sea level counts as sea. The point is then lifted to the water's surface,
    // while ctx.altitude keeps the height of the ground below it.
    if (ocean != nullptr && core.SeaLevel() >= height)
    {
        ctx.position = up * (radius + core.SeaLevel());
        ctx.surfacePoint = ctx.position;
        Material* water = ocean->GetMaterial();
        return water != nullptr ? water->UnshadedColour(&ctx) : POcean::WaterColour();
    }
    ctx.position = up * (radius + height);
    ctx.surfacePoint = ctx.position;
    return planet->GetMaterial()->UnshadedColour(&ctx);
}

bool WritePicture(const std::string& name, int width, int height, double footprint, const PixelPlace& place,
                  std::string& error)
{
    // GroundColour uses the planet, its material and the base context without testing them, so
    // they are all checked here once.
    Core* core = globalCore;
    if (core == nullptr || core->PlanetObject() == nullptr || core->PlanetObject()->GetMaterial() == nullptr ||
        core->BaseFunContext() == nullptr)
    {
        error = "There is no planet surface to paint the texture \"" + name + "\" from.";
        return false;
    }
    if (width < 1 || height < 1)
    {
        error = "The texture \"" + name + "\" needs at least one pixel a side.";
        return false;
    }
    // The image writers tell the user themselves about a PNG they cannot
    // create; a folder that cannot take the file is caught here, so the
    // export says it once.
    const std::size_t slash = name.rfind('/');
    // The slash is kept so that a file in the root folder gives "/" and not an empty name; a name
    // without a slash means the current folder.
    const std::string folder = slash == std::string::npos ? std::string(".") : name.substr(0, slash + 1);
    // Creating a file in a folder takes both write and search permission on it.
    if (::access(folder.c_str(), W_OK | X_OK) != 0)
    {
        error = "The texture \"" + name + "\" cannot be written: its folder is missing or read-only.";
        return false;
    }
    Bitmap bitmap;
    if (!bitmap.Create(width, height, 3, 0))
    {
        error = "There is not enough memory for a " + std::to_string(width) + " x " + std::to_string(height) +
                " texture.";
        return false;
    }
    const FunContext base = *core->BaseFunContext();
    unsigned char* pixels = bitmap.GetData();
    ParallelRows::Run(height, [&](int row) {
        // GroundColour writes into the context, so each row gets its own copy; the core and the
        // place function are shared between rows.
        FunContext ctx = base;
        // The bitmap's last row is the top of the picture.
        unsigned char* px = pixels + std::size_t(height - 1 - row) * std::size_t(width) * 3;
        for (int column = 0; column < width; ++column, px += 3)
        {
            const Color colour = GroundColour(*core, ctx, place(column, row), footprint);
            px[0] = Channel(colour.r);
            px[1] = Channel(colour.g);
            px[2] = Channel(colour.b);
        }
    });
    if (!SaveBitmap(name, bitmap, ImageSettings(), true))
    {
        error = "The texture \"" + name + "\" could not be written (check the folder and the image type).";
        return false;
    }
    return true;
}
} // namespace

bool ExportTexture::WritePlanet(const std::string& name, int width, int height, std::string& error)
{
    const double radius = globalCore != nullptr ? globalCore->PlanetRadius() : 1.0;
    // The width of a pixel at the equator, used for every row although pixels cover less ground
    // towards the poles. A radius of 6371000 m and 4096 columns give about 9773 m. The width is
    // not checked until WritePicture, hence the guard against dividing by zero.
    const double footprint = 2.0 * Pi * radius / std::max(width, 1);
    return WritePicture(name, width, height, footprint,
                        [&](int column, int row) {
                            return PlanetHeightSampler::Direction(PlanetHeightSampler::CellLongitude(column, width),
                                                                  PlanetHeightSampler::CellLatitude(row, height));
                        },
                        error);
}

bool ExportTexture::WriteArea(const HelperObject& area, const ElevationGrid& heights, const std::string& name,
                              int width, int height, std::string& error)
{
    // The heights' span in the area's u and v.
    const Vec2d half = AreaHeightSampler::HalfSize(area);
    // The last sample lies width - 1 steps from the first. With a half size of 1000, west at -1000
    // and 5 columns 500 apart, u runs from -1 to (-1000 + 4 * 500) / 1000 = 1.
    const double westU = heights.west / half.x;
    const double eastU = (heights.west + (heights.width - 1) * heights.spacingX) / half.x;
    const double northV = heights.north / half.y;
    const double southV = (heights.north - (heights.height - 1) * heights.spacingY) / half.y;
    // The footprint is the world distance between the west and east edges, taken at v = 0 and
    // divided by the pixel columns. The lower bound keeps it above zero when the heights have a
    // single column and so no span.
    const Vec3d west = area.LocalToWorld(Vec2d(westU, 0.0));
    const Vec3d east = area.LocalToWorld(Vec2d(eastU, 0.0));
    const double footprint = std::max((east - west).Length() / std::max(width, 1), 1e-6);
    return WritePicture(name, width, height, footprint,
                        [&](int column, int row) {
                            // The half steps aim at pixel centres: from u = -1 to 1 over 4 pixels,
                            // column 0 lies at -0.75 and column 3 at 0.75. v falls as the row
                            // grows because row 0 is the north edge.
                            const double u = westU + (column + 0.5) * (eastU - westU) / width;
                            const double v = northV - (row + 0.5) * (northV - southV) / height;
                            return area.LocalToWorld(Vec2d(u, v));
                        },
                        error);
}
