/*
 * Colours a block of map cells in three stages. Sample first prepares an evaluation context for
 * each cell and for a border row on either side, then asks the planet for all heights in one call,
 * and last shades each cell as sea or land. The heights must be complete before shading starts,
 * because a land normal is taken from the neighbouring cells. The world is looked up through
 * globalCore on each call; the object itself holds just the shading mode and the map size.
 */
#include "browse/panels/GlobeSampler.h"

#include "browse/panels/GlobeMath.h"

#include "VornCore/Core.h"
#include "VornCore/FunContext.h"
#include "VornCore/Material.h"
#include "VornCore/POcean.h"
#include "VornCore/PlanetBody.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr double Pi = 3.14159265358979323846;
// 1/346 as the map's column step has always been taken.
constexpr float ColumnFraction = 0.0028901733f;

unsigned char Channel(double c)
{
    // Clamped before the cast, since converting a double outside the byte's range is undefined;
    // 1.0 gives 255.
    return static_cast<unsigned char>(std::clamp(c, 0.0, 1.0) * 255.0);
}

Color Shade(Material& material, FunContext& ctx, int mode)
{
    switch (mode)
    {
    case 1:
        return material.UnshadedColour(&ctx);
    case 3:
        return material.FullShadedColour(&ctx, 0);
    default:
        return material.ShadedColour(&ctx);
    }
}
} // namespace

GlobeSampler::GlobeSampler(int shading, int mapWidth, int mapHeight) : mode(shading), width(mapWidth), height(mapHeight)
{
}

void GlobeSampler::Sample(int firstRow, int rows, int step, std::vector<unsigned char>& out) const
{
    const int columns = (width + step - 1) / step;
    // Sized and zeroed before the checks below, so an early return leaves a black block of the
    // size the caller indexes.
    out.assign(static_cast<std::size_t>(columns) * rows * 3, 0);
    Core* core = globalCore;
    if (core == nullptr || rows <= 0 || mode < 1 || mode > 3)
        return;
    FunContext* base = core->BaseFunContext();
    PlanetBody* planet = core->PlanetObject();
    if (base == nullptr || planet == nullptr || planet->GetMaterial() == nullptr)
        return;

    // One extra row on either side gives every cell neighbours for its
    // normal. The block is laid out column after column, so the evaluator
    // cuts the ring of columns into bands for its threads.
    const int lines = rows + 2;
    const std::size_t count = static_cast<std::size_t>(columns) * lines;
    const double radius = planet->Radius();
    std::vector<Vec3d> directions(count);
    // Each context starts as a copy of the core's base one, and the loop replaces the fields that
    // depend on the point.
    std::vector<FunContext> block(count, *base);
    // The width of one cell on the ground at the equator: the circumference shared among the map's
    // columns, times the step.
    const double footprint = 2.0 * Pi * radius / width * step;
    for (int c = 0; c < columns; ++c)
        for (int l = 0; l < lines; ++l)
        {
            const float u = static_cast<float>(c * step) * ColumnFraction * 2.0f - 1.0f;
            const float v = static_cast<float>(firstRow + (l - 1) * step) / static_cast<float>(height) * 2.0f - 1.0f;
            Vec3d d = GlobeDirection(u, v);
            d.Normalize();
            const std::size_t at = static_cast<std::size_t>(c) * lines + l;
            directions[at] = d;
            FunContext& ctx = block[at];
            ctx.stateWord = 0;
            ctx.position = d * radius;
            ctx.surfacePoint = ctx.position;
            ctx.normal = d;
            ctx.verticalNormal = d;
            ctx.direction = -d;
            ctx.dP = footprint;
            ctx.evaluate = 1;
        }
    std::vector<double> heights(count);
    planet->GroundHeights(block.data(), lines, columns, heights.data());

    const auto ground = [&](int c, int l) {
        // Columns wrap around the planet: with 70 columns, -1 becomes 69 and 70 becomes 0. Lines
        // do not wrap, so l must stay within the block, border rows included.
        const std::size_t at = static_cast<std::size_t>((c + columns) % columns) * lines + l;
        return directions[at] * (radius + heights[at]);
    };
    const POcean* ocean = core->OceanObject();
    const double seaLevel = core->SeaLevel();
    Material* land = planet->GetMaterial();
    Material* water = ocean != nullptr ? ocean->GetMaterial() : nullptr;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c)
        {
            const std::size_t at = static_cast<std::size_t>(c) * lines + r + 1;
            const Vec3d& d = directions[at];
            const double h = heights[at];
            FunContext& ctx = block[at];
            ctx.altitude = h;
            Color colour;
            if (ocean != nullptr && seaLevel >= h)
            {
                // Sea is shaded as a smooth sphere at sea level, so the direction serves as the
                // normal, while altitude keeps the height of the ground below. Ground exactly at
                // sea level counts as sea.
                ctx.normal = d;
                ctx.position = d * (radius + seaLevel);
                ctx.surfacePoint = ctx.position;
                // A sea without a material of its own shows the 3-D view's water.
                colour = water != nullptr ? Shade(*water, ctx, mode)
                                          : (mode == 1 ? POcean::WaterColour()
                                                       : Material::Lit(POcean::WaterColour(), &ctx, mode == 2));
            }
            else
            {
                // The slope comes from the cells on both sides: columns c - 1 and c + 1, and lines
                // r and r + 2 around this cell's line r + 1.
                Vec3d n = CrossProd(ground(c + 1, r + 1) - ground(c - 1, r + 1), ground(c, r + 2) - ground(c, r));
                const double length = n.Length();
                // Around a pole the neighbours fall together: the sphere's own normal.
                n = length > 1e-9 * radius ? n * (1.0 / length) : d;
                // The sign of the cross product depends on which way the grid runs, so the normal
                // is turned to point away from the planet.
                if (DotProd(n, d) < 0.0)
                    n = -n;
                ctx.normal = n;
                ctx.position = d * (radius + h);
                ctx.surfacePoint = ctx.position;
                colour = Shade(*land, ctx, mode);
            }
            // The output runs row after row, unlike the block, so the index is worked out afresh
            // here.
            unsigned char* px = &out[(static_cast<std::size_t>(r) * columns + c) * 3];
            px[0] = Channel(colour.r);
            px[1] = Channel(colour.g);
            px[2] = Channel(colour.b);
        }
}
