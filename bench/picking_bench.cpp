// A click into the edit view: the nearest of 1,000 mixed primitives under a
// screen point, the way the view picks (ScenePicker over the scene list),
// against a peer that first rejects every object whose world-space bounding
// sphere the ray misses.
//
// Counter "clicks/s": screen points answered per second.

#include <cmath>
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include "VornCore/Camera.h"
#include "VornCore/Core.h"
#include "VornCore/CoreRandom.h"
#include "VornCore/Primitive.h"
#include "VornCore/ScenePicker.h"

namespace
{
// Times two ways of finding the nearest object under a screen point, over one shared scene of
// objects, camera and clicks that is built on first use. The first benchmark hands each click to
// the picker; the second turns it into a ray, discards objects by their spheres and runs the exact
// test on the rest. Both answer the whole set of clicks in each iteration and add up the hits, so
// the work can't be optimised away.
constexpr int Objects = 1000;
constexpr int Clicks = 64;

// Holds plain pointers and releases nothing; the world stays up for the rest of the process.
struct Scene
{
    Core* core = nullptr;
    Camera* camera = nullptr;
    TList<RenderObject*> objects;
    std::vector<Vec2d> clicks;
};

const Scene& MixedScene()
{
    static const Scene scene = [] {
        Scene s;
        s.core = VornInitialize(std::string());
        s.core->Initialize(nullptr);
        s.camera = s.core->GetCurrentCamera();
        // Seeding comes before any placement so that runs are repeatable. The clicks are drawn
        // after the objects from the same sequence, so changing the object count moves the clicks
        // too.
        vornsrand48(35);
        const unsigned kinds[] = {SpherePrimitive::ID,   BoxPrimitive::ID,    CylinderPrimitive::ID,
                                  ConePrimitive::ID,     TorusPrimitive::ID,  RectanglePrimitive::ID,
                                  PyramidPrimitive::ID,  CirclePrimitive::ID, MarkerPrimitive::ID,
                                  HeightMapPrimitive::ID};
        // A crowd spread over the view, 200 to 2,000 m from the eye.
        for (int i = 0; i < Objects; ++i)
        {
            // Cycling through the ten kinds gives 100 objects of each.
            auto* object = dynamic_cast<Primitive*>(s.core->Create(kinds[i % 10]));
            const double depth = 200.0 + 1800.0 * vorndrand48();
            // Picking a screen point first and then a depth puts each object's position within the
            // view; a draw of 0.5 gives 1,100 m.
            const Vec3d p = s.camera->ScreenPoint(Vec2d(vorndrand48(), vorndrand48()), depth);
            object->PlaceAt(s.core->PlanetSpace(p), p, s.core->BaseFunContext());
            s.objects.Add(object);
        }
        for (int i = 0; i < Clicks; ++i)
            s.clicks.emplace_back(vorndrand48(), vorndrand48());
        return s;
    }();
    return scene;
}

void ScenePickerNearest(benchmark::State& state)
{
    const Scene& s = MixedScene();
    int hits = 0;
    for (auto _ : state)
        for (const Vec2d& click : s.clicks)
        {
            Vec3d hit;
            hits += ScenePicker::Nearest(s.objects, *s.camera, click, {}, hit) != nullptr;
        }
    benchmark::DoNotOptimize(hits);
    // One iteration answers all 64 clicks, so 100 iterations count as 6,400 before the division by
    // time.
    state.counters["clicks/s"] = benchmark::Counter(static_cast<double>(state.iterations()) * Clicks,
                                                    benchmark::Counter::kIsRate);
}
BENCHMARK(ScenePickerNearest)->Unit(benchmark::kMicrosecond);

// The peer: a bounding-sphere test in world space before each shape's own.
void BoundingSphereFirst(benchmark::State& state)
{
    const Scene& s = MixedScene();
    struct Bound
    {
        RenderObject* object;
        Vec3d centre;
        double radius;
    };
    // Computed before the loop and so not timed; the spheres hold only while no object moves.
    std::vector<Bound> bounds;
    for (RenderObject* o : s.objects)
    {
        const BBox3d box = o->BoundingBox() * o->transform;
        // Half the box's diagonal reaches its corners, so the sphere encloses the box: a 2 x 2 x 2
        // box gets a radius of about 1.73.
        bounds.push_back({o, (box.min + box.max) * 0.5, 0.5 * (box.max - box.min).Length()});
    }
    int hits = 0;
    for (auto _ : state)
        for (const Vec2d& click : s.clicks)
        {
            Vec3d origin, direction;
            s.camera->ScreenRay(click, origin, direction);
            // Unit length makes the projection below a true distance.
            const Vec3d u = direction / direction.Length();
            RenderObject* nearest = nullptr;
            double best = INFINITY;
            for (const Bound& b : bounds)
            {
                const Vec3d to = b.centre - origin;
                const double along = to % u;
                // Rejects a sphere the line passes by, or one wholly behind the eye. With u = (0,
                // 0, 1) and to = (3, 4, 100), the squared miss distance is 25, so a radius below 5
                // is rejected. An eye inside the sphere passes.
                if ((to - u * along).Length2() > b.radius * b.radius || along + b.radius < 0.0)
                    continue;
                Vec3d point;
                if (!b.object->RayTest(origin, direction, point))
                    continue;
                const double d = (point - origin).Length();
                // Objects come in no depth order, so every survivor is tested; on a tie the
                // earlier one stays.
                if (d < best)
                {
                    best = d;
                    nearest = b.object;
                }
            }
            hits += nearest != nullptr;
        }
    benchmark::DoNotOptimize(hits);
    state.counters["clicks/s"] = benchmark::Counter(static_cast<double>(state.iterations()) * Clicks,
                                                    benchmark::Counter::kIsRate);
}
BENCHMARK(BoundingSphereFirst)->Unit(benchmark::kMicrosecond);
} // namespace
