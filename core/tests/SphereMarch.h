#pragma once

#include <vector>

#include "VornUtil/Bitmap.h"
#include "VornUtil/Vec3d.h"

class Camera;
class Core;

// The renderer's plain reference: every primary ray (through the pixel's
// centre) marches on the core's PlanetHeight, half the height above the
// ground or sea at a time, until it is at or under it. Slow and simple on
// purpose, so the renderer's picture can be checked and timed against it.
// Ground is shaded by Lambert from a light over the eye, sea is flat water
// colour, a miss is black.
class SphereMarch
{
public:
    // No ground of the worlds we march rises this far above the radius.
    static constexpr double Ceiling = 30000.0;

    // The image is width x height (row 0 at the bottom) through the camera
    // as it is now; the core's planet must not change while marching.
    SphereMarch(Core& core, const Camera& camera, int width, int height);

    // Marches every pixel on the given number of threads (at least one).
    void Render(int threads);

    const Bitmap& Image() const { return image; }
    // True where the pixel's ray met ground or sea.
    bool Hit(int x, int y) const { return hits[static_cast<std::size_t>(y) * width + x] != 0; }
    int Width() const { return width; }
    int Height() const { return height; }

private:
    enum class Surface
    {
        None,
        Ground,
        Sea
    };

    void RenderRow(int y);
    // Where the ray from the eye first is at or under the ground or sea.
    Surface March(const Vec3d& direction, Vec3d& point, double& footprint) const;

    Core& core;
    Vec3d eye;
    Vec3d right, up, forward;
    double halfWidth, halfHeight;   // per unit distance
    double pixelAngle;
    double radius, seaRadius;
    int width, height;
    Bitmap image;
    std::vector<unsigned char> hits;
};
