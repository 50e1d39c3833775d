/*
 * Tests a requested resolution against a limit a side and a limit on the product, and words the
 * refusal. The combined check stops at the first failure, so the map is reported before the
 * texture.
 */
#include "export/ExportSizeLimit.h"

#include <cmath>
#include <cstdio>

namespace
{
// Whole counts as digits; beyond what a double holds exactly, in exponent form.
std::string CountText(double value)
{
    char text[32];
    std::snprintf(text, sizeof text, std::fabs(value) < 1e15 ? "%.0f" : "%g", value);
    return text;
}
} // namespace

double ExportSizeLimit::LargestCount(Kind kind)
{
    return kind == Kind::Mesh ? 16777216.0 : 67108864.0;
}

bool ExportSizeLimit::Check(const Vec2d& resolution, Kind kind, const std::string& what, std::string& error)
{
    // Fractions are dropped before comparing, so 65536.9 a side counts as 65536 and passes. Both
    // limits are inclusive: 65536 x 1024 is exactly the height map limit and passes, 65536 x 1025
    // does not.
    const double x = std::floor(resolution.x);
    const double y = std::floor(resolution.y);
    // NaN and too few samples are the samplers' to refuse.
    if (!(x > LargestSide) && !(y > LargestSide) && !(x * y > LargestCount(kind)))
        return true;
    const char* unit = kind == Kind::Texture ? " pixels" : " samples";
    error = "The " + what + " resolution " + CountText(x) + " x " + CountText(y) +
            " is too large to export: at most " + CountText(LargestCount(kind)) + unit + ", and " +
            CountText(LargestSide) + " a side.";
    return false;
}

bool ExportSizeLimit::CheckExport(const Vec2d& map, bool mesh, bool withTexture, const Vec2d& texture,
                                  std::string& error)
{
    return Check(map, mesh ? Kind::Mesh : Kind::Heights, "map", error) &&
           (!withTexture || Check(texture, Kind::Texture, "texture", error));
}
