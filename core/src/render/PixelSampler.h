#pragma once

#include <functional>

#include "VornUtil/Color.h"
#include "VornUtil/Vec3d.h"

class Camera;

// The colour of one pixel of the full image from L x L stratified samples.
// Where a sample falls in its stratum comes from a hash of the pixel and
// the sample's number alone, so a pixel's colour never depends on which
// thread or bucket renders it. A single sample looks through the centre.
class PixelSampler
{
public:
    // The colour seen along a unit direction from the eye.
    using Tracer = std::function<Color(const Vec3d&)>;
    // Larger levels are taken as this; more samples than this buy nothing.
    static constexpr int MaxLevel = 32;

    PixelSampler(const Camera& camera, int fullWidth, int fullHeight);

    // Pixel (px, py) of the full image, py from the top: the average of the
    // samples, each channel clamped to 0..1. Non-finite samples count as
    // black.
    Color Pixel(int px, int py, int level, const Tracer& trace) const;
    // Where sample number s of L x L lies inside its pixel, 0..1 from the
    // pixel's top-left corner.
    static void Offset(int px, int py, int sample, int level, double& ox, double& oy);
    // The unit direction through a normalised screen point (y up), computed
    // as the camera's own screen rays are.
    Vec3d Direction(double sx, double sy) const;
    // 0..1 to a byte, rounded.
    static unsigned char ToByte(double channel);

private:
    Vec3d right, up, direction;
    double fx, fy;
    int width, height;
};
