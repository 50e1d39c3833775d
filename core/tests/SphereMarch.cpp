/*
 * Draws the planet by stepping one ray per pixel through its height field and recording a colour
 * and a hit flag. The constructor copies the camera's frame and the planet's radii; Render then
 * hands rows to threads, RenderRow builds and shades each pixel's ray, and March finds where it
 * meets the surface. Threads write to separate rows of the image and hits, so they share just the
 * row counter and the core, which they query at the same time.
 */
#include "SphereMarch.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <thread>

#include "VornCore/Camera.h"
#include "VornCore/Core.h"
#include "VornCore/POcean.h"
#include "VornCore/PlanetGeometry.h"

namespace
{
// The farthest the march goes, so a ray grazing the ceiling sphere ends.
constexpr int MaxSteps = 100000;
// Under a metre the step stops shrinking.
constexpr double MinStep = 0.5;

unsigned char Level(double v) { return static_cast<unsigned char>(std::lround(std::clamp(v, 0.0, 1.0) * 255.0)); }
} // namespace

// A sea radius of 0 stands for no ocean, since it then loses to the ground in the max taken by
// March.
SphereMarch::SphereMarch(Core& c, const Camera& camera, int w, int h)
    : core(c), eye(camera.Position()), right(camera.GetRight()), up(camera.GetUp()),
      forward(camera.GetDirection()), halfWidth(camera.fx * 0.5), halfHeight(camera.fy * 0.5),
      pixelAngle(camera.fx / std::max(w, 1)), radius(c.PlanetRadius()),
      seaRadius(c.HasOcean() ? c.PlanetRadius() + c.SeaLevel() : 0.0), width(w), height(h),
      image(w, h, 3, 0), hits(static_cast<std::size_t>(w) * h, 0)
{
}

void SphereMarch::Render(int threads)
{
    // Rows near the horizon cost most, so each thread takes the next row left.
    std::atomic<int> nextRow{0};
    const auto work = [this, &nextRow] {
        for (int y = nextRow++; y < height; y = nextRow++)
            RenderRow(y);
    };
    std::vector<std::thread> workers;
    for (int i = 1; i < threads; ++i)
        workers.emplace_back(work);
    // The calling thread works too, so a count of 1 starts no extra thread.
    work();
    for (std::thread& worker : workers)
        worker.join();
}

void SphereMarch::RenderRow(int y)
{
    const Vec3d light = PlanetGeometry::UpAt(eye);
    const Color water = POcean::WaterColour();
    const Color rock(0.50, 0.44, 0.36);
    for (int x = 0; x < width; ++x)
    {
        // Through the pixel's centre: at width 4, x = 0 gives -0.75 of halfWidth.
        const double sx = ((x + 0.5) / width - 0.5) * 2.0 * halfWidth;
        const double sy = ((y + 0.5) / height - 0.5) * 2.0 * halfHeight;
        Vec3d direction = forward + right * sx + up * sy;
        direction = direction / direction.Length();
        Vec3d point;
        double footprint = 1.0;
        const Surface surface = March(direction, point, footprint);
        Color colour(0.0, 0.0, 0.0);
        if (surface == Surface::Sea)
            colour = water;
        else if (surface == Surface::Ground)
        {
            const Vec3d normal = core.Geometry().GroundNormal(point, footprint);
            colour = rock * std::max(0.1, normal % light);
        }
        const std::size_t index = static_cast<std::size_t>(y) * width + x;
        hits[index] = surface != Surface::None ? 1 : 0;
        unsigned char* pixel = image.GetData() + index * 3;
        pixel[0] = Level(colour.r);
        pixel[1] = Level(colour.g);
        pixel[2] = Level(colour.b);
    }
}

SphereMarch::Surface SphereMarch::March(const Vec3d& direction, Vec3d& point, double& footprint) const
{
    // Only the part of the ray inside the ceiling sphere can meet anything.
    const double ceiling = radius + Ceiling;
    const double b = eye % direction;
    const double c = eye.Length2() - ceiling * ceiling;
    const double disc = b * b - c;
    // Written this way round so that a NaN also counts as a miss.
    if (!(disc >= 0.0))
        return Surface::None;
    const double root = std::sqrt(disc);
    const double end = -b + root;
    // From inside the ceiling sphere the near root is negative, and the march starts at the eye.
    double t = std::max(0.0, -b - root);
    for (int step = 0; step < MaxSteps && t <= end; ++step)
    {
        point = eye + direction * t;
        footprint = std::max(1.0, t * pixelAngle);
        const double ground = core.PlanetHeight(point, footprint);
        const double distance = point.Length();
        if (distance <= std::max(ground, seaRadius))
            return ground >= seaRadius ? Surface::Ground : Surface::Sea;
        // Far off, half the clearance sets the step; close by, a quarter of the footprint does.
        // With a 100 m footprint, 30 km of clearance gives a 15 km step and 10 m gives 25 m.
        t += std::max({MinStep, 0.25 * footprint, (distance - std::max(ground, seaRadius)) * 0.5});
    }
    return Surface::None;
}
