#include "TerrainSurface.h"

void TerrainSurface::Interpolate(unsigned triangle, float u, float v, Vec3d& normal, Color& colour,
                                 double& height) const
{
    const std::size_t t = static_cast<std::size_t>(triangle) * 3;
    if (t + 2 >= indices.size())
    {
        normal = Vec3d(0.0, 0.0, 1.0);
        colour = Color(0.0);
        height = 0.0;
        return;
    }
    const std::uint32_t a = indices[t], b = indices[t + 1], c = indices[t + 2];
    const double w0 = 1.0 - static_cast<double>(u) - static_cast<double>(v);
    const double w1 = u, w2 = v;
    const auto mix = [&](const std::vector<float>& values, int stride, int k) {
        return w0 * values[a * stride + k] + w1 * values[b * stride + k] + w2 * values[c * stride + k];
    };
    normal = Vec3d(mix(normals, 3, 0), mix(normals, 3, 1), mix(normals, 3, 2));
    const double length = normal.Length();
    normal = length > 0.0 ? normal / length : Vec3d(0.0, 0.0, 1.0);
    colour = Color(mix(colours, 3, 0), mix(colours, 3, 1), mix(colours, 3, 2));
    height = mix(aboveSea, 1, 0);
}
