/*
 * Turns a pixel into camera rays and averages what the tracer returns for them. Pixel takes each
 * sample's place from Offset, scales it to the full image and hands Direction's unit ray to the
 * tracer. The object is not modified after construction.
 */
#include "PixelSampler.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "ShadingHash.h"
#include "VornCore/Camera.h"

namespace
{
// Keeps the sample jitter apart from the shader's own hashed patterns.
constexpr std::uint64_t JitterSeed = 0x70697865ULL;

bool FiniteSample(const Color& c) { return std::isfinite(c.r) && std::isfinite(c.g) && std::isfinite(c.b); }
} // namespace

PixelSampler::PixelSampler(const Camera& camera, int fullWidth, int fullHeight)
    : right(camera.GetRight()), up(camera.GetUp()), direction(camera.GetDirection()), fx(camera.fx), fy(camera.fy),
      width(fullWidth), height(fullHeight)
{
}

void PixelSampler::Offset(int px, int py, int sample, int level, double& ox, double& oy)
{
    level = std::clamp(level, 1, MaxLevel);
    if (level == 1)
    {
        ox = oy = 0.5;
        return;
    }
    const std::uint64_t h = ShadingHash::Of(px, py, sample, JitterSeed);
    const double jx = ShadingHash::Unit(h);
    const double jy = ShadingHash::Unit(ShadingHash::Mix(h));
    // Column and row come from the sample number: at level 2, sample 3 with jitter 0.5 lands at
    // 0.75, 0.75.
    ox = (sample % level + jx) / level;
    oy = (sample / level + jy) / level;
}

Vec3d PixelSampler::Direction(double sx, double sy) const
{
    const Vec3d d = direction + right * ((sx - 0.5) * fx) + up * ((sy - 0.5) * fy);
    return d / d.Length();
}

Color PixelSampler::Pixel(int px, int py, int level, const Tracer& trace) const
{
    level = std::clamp(level, 1, MaxLevel);
    const int samples = level * level;
    Color sum(0.0, 0.0, 0.0);
    for (int s = 0; s < samples; ++s)
    {
        double ox, oy;
        Offset(px, py, s, level, ox, oy);
        // Rows count downwards while screen y counts upwards, hence the flip.
        const Color c = trace(Direction((px + ox) / width, 1.0 - (py + oy) / height));
        if (FiniteSample(c))
            sum += c;
    }
    // The clamp follows the average, so at level 2 one sample of 4 among three black ones gives 1,
    // not 0.25.
    const auto average = [samples](double v) { return std::clamp(v / samples, 0.0, 1.0); };
    return Color(average(sum.r), average(sum.g), average(sum.b));
}

unsigned char PixelSampler::ToByte(double channel)
{
    return static_cast<unsigned char>(std::lround(std::clamp(channel, 0.0, 1.0) * 255.0));
}
