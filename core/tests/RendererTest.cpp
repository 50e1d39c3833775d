/*
 * Tests the bucket renderer from its parts up to whole pictures. The first tests take the region
 * check, the bucket order, the pixel sampler, the painter and the threaded run one at a time, with
 * made-up colours or jobs in place of a world. The later ones drive a Renderer on the default
 * world in the order Prepare, optional SetRegion, Render, End, and watch it through a scripted
 * callback that can also stop it. Buffers are stored bottom-up while regions and buckets count
 * rows from the top, so comparisons of pixels flip the row.
 */
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <limits>
#include <memory>
#include <mutex>
#include <set>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "CoreTestSupport.h"
#include "render/BucketPainter.h"
#include "render/BucketRun.h"
#include "render/BucketScheduler.h"
#include "render/PixelSampler.h"
#include "render/RenderRegion.h"
#include "VornCore/BlockEvaluator.h"
#include "VornCore/Camera.h"
#include "VornCore/Light.h"
#include "VornCore/RenderCallback.h"
#include "VornCore/RenderObject.h"
#include "VornCore/Renderer.h"
#include "VornUtil/Bitmap.h"

namespace
{
// Answers as scripted and records what the renderer reports.
class ScriptedCallback : public RenderCallback
{
public:
    // Both corners belong to the rectangle, in buffer coordinates, so loops over it run with <=.
    struct Rect
    {
        int x0, y0, x1, y1;
    };

    int TimeToYield() override { return 0; }
    // Counts from 1, so stopAtKeepGoing = 1 refuses the very first question. Once the limit is
    // reached, later calls are refused too.
    int KeepGoing() override
    {
        ++keepGoingCalls;
        return Answer(stopAtKeepGoing != 0 && keepGoingCalls >= stopAtKeepGoing);
    }
    int YieldNow() override { return 1; }
    int StatusText(const char* text, int) override
    {
        texts.emplace_back(text);
        return 1;
    }
    int Progress(float percent, int) override
    {
        progress.push_back(percent);
        return 1;
    }
    // The rectangle is recorded and handed to onRect before the answer is given, so a test can
    // look at the pixels while the renderer is still waiting inside this call.
    int RectDone(int x0, int y0, int x1, int y1, int) override
    {
        rects.push_back({x0, y0, x1, y1});
        if (onRect)
            onRect(rects.back());
        return Answer(stopAtRect != 0 && static_cast<int>(rects.size()) >= stopAtRect);
    }

    // onStop runs before the 0 is returned, so what it does to the buffer is done before the
    // renderer learns of the stop.
    int Answer(bool stop)
    {
        if (stop && onStop)
            onStop();
        return stop ? 0 : 1;
    }

    int stopAtKeepGoing = 0;   // 0 never
    int stopAtRect = 0;        // 0 never
    std::function<void(const Rect&)> onRect;
    // Runs as the callback answers 0.
    std::function<void()> onStop;
    int keepGoingCalls = 0;
    std::vector<std::string> texts;
    std::vector<float> progress;
    std::vector<Rect> rects;
};

// Marks pixels nobody has written. The tests rely on no rendered pixel having exactly this colour,
// or it would count as unwritten.
const unsigned char Sentinel[3] = {7, 250, 3};

std::unique_ptr<Bitmap> SentinelBuffer(int w, int h)
{
    auto b = std::make_unique<Bitmap>(w, h, 3, 0);
    b->Set(3, Sentinel);
    return b;
}

bool IsSentinel(const Bitmap& b, int x, int y)
{
    // Three bytes a pixel and no padding between rows; y counts buffer rows, from the bottom.
    const unsigned char* p = b.GetData() + (static_cast<std::size_t>(y) * b.GetWidth() + x) * 3;
    return p[0] == Sentinel[0] && p[1] == Sentinel[1] && p[2] == Sentinel[2];
}

std::vector<unsigned char> Bytes(const Bitmap& b) { return {b.GetData(), b.GetData() + b.GetDataSize()}; }

// A picture with detail everywhere: a colour that follows the direction
// closely, with sharp bands so the redo pass has edges to find.
Color Stripes(const Vec3d& d)
{
    // The green bands are 1/80 wide in d.y: 0.01 gives 0.4 and the bright value, 0.02 gives 0.8
    // and the dark one. Red and blue change smoothly, so a shift by a single pixel also shows.
    return Color(0.5 + 0.5 * d.x, std::fmod(std::fabs(d.y) * 40.0, 1.0) < 0.5 ? 0.9 : 0.1, 0.5 + 0.5 * d.z);
}

// Paints every bucket of a region of the given side into buffer.
void PaintAll(const BucketPainter& painter, int side, Bitmap& buffer)
{
    // One tile is used again for each bucket, so Paint has to leave nothing of the bucket before.
    // A failed ASSERT only leaves this helper; the test that called it goes on.
    const std::function<bool()> keep = [] { return true; };
    const BucketScheduler scheduler(buffer.GetWidth(), buffer.GetHeight(), side);
    BucketPainter::Tile tile;
    for (const Bucket& b : scheduler.Buckets())
    {
        ASSERT_TRUE(painter.Paint(b, keep, tile));
        BucketPainter::Place(tile, b, buffer);
    }
}

// The default world's camera seeing a small image.
class RendererWorld : public PluggedWorldTest
{
protected:
    void SetUp() override
    {
        PluggedWorldTest::SetUp();
        camera = core->GetCurrentCamera();
        camera->imageWidth = Width;
        camera->imageHeight = Height;
        // The aspect must follow the new image size, and Invalidate comes last so that the camera
        // works out its view again from both.
        camera->SetAspect(static_cast<double>(Width) / Height, core->BaseFunContext());
        camera->Invalidate();
        // The registry returns a new object of a base type; the cast gives null for anything that
        // is not a Renderer, which the next line catches.
        renderer.reset(dynamic_cast<Renderer*>(core->Registry().Create(Renderer::ID)));
        ASSERT_NE(renderer, nullptr);
    }
    void TearDown() override
    {
        // The renderer came from the core's registry, so it goes before the base class takes the
        // world down.
        renderer.reset();
        PluggedWorldTest::TearDown();
    }

    int Prepare() { return renderer->Prepare(&core->SceneObjects(), camera, 0, 0); }

    static constexpr int Width = 48;
    static constexpr int Height = 36;
    Camera* camera = nullptr;
    std::unique_ptr<Renderer> renderer;
};
} // namespace

TEST(RendererRegion, SidesAndCropAreChecked)
{
    const int max = Renderer::MaxImageSide;
    struct Case
    {
        RenderRegion region;
        bool valid;
    };
    // A crop may touch the edge but not pass it: 10 + 38 = 48 and 5 + 31 = 36 fit exactly, while a
    // width of 39 ends at 49. In the last case the start is the largest int, so adding the width
    // would overflow; it must be refused all the same.
    const Case cases[] = {
        {RenderRegion(48, 36), true},
        {RenderRegion(1, 1), true},
        {RenderRegion(max, max), true},
        {RenderRegion(0, 36), false},
        {RenderRegion(48, -1), false},
        {RenderRegion(70000, 36), false},
        {RenderRegion(48, 36, 10, 5, 38, 31), true},
        {RenderRegion(48, 36, 10, 5, 39, 31), false},
        {RenderRegion(48, 36, -1, 0, 10, 10), false},
        {RenderRegion(48, 36, 0, 0, 0, 10), false},
        {RenderRegion(max, max, std::numeric_limits<int>::max(), 0, 10, 10), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.region.Valid(max), c.valid) << c.region.fullWidth << "x" << c.region.fullHeight << " crop "
                                                << c.region.cropX << "," << c.region.cropY << " "
                                                << c.region.cropWidth << "x" << c.region.cropHeight;
}

TEST(RendererBuckets, CoverTheRegionOnceInBufferRowsStartingAtTheCentre)
{
    struct Case
    {
        int width, height, side;
    };
    // The sizes include a region smaller than one bucket, sides that do not divide evenly, and a
    // bucket side of 0, which must still cover the region.
    for (const Case& c : {Case{48, 36, 30}, Case{1, 1, 30}, Case{31, 7, 4}, Case{5, 9, 0}})
    {
        const BucketScheduler scheduler(c.width, c.height, c.side);
        std::vector<int> hits(static_cast<std::size_t>(c.width * c.height), 0);
        for (const Bucket& b : scheduler.Buckets())
        {
            int x0, y0, x1, y1;
            scheduler.BufferRect(b, x0, y0, x1, y1);
            ASSERT_TRUE(x0 >= 0 && x0 <= x1 && x1 < c.width && y0 >= 0 && y0 <= y1 && y1 < c.height);
            // Buffer rows count from the bottom; bucket rows from the top.
            EXPECT_EQ(y1, c.height - 1 - b.y);
            for (int y = y0; y <= y1; ++y)
                for (int x = x0; x <= x1; ++x)
                    ++hits[static_cast<std::size_t>(y * c.width + x)];
        }
        EXPECT_TRUE(std::all_of(hits.begin(), hits.end(), [](int n) { return n == 1; })) << c.width << "x" << c.height;
        const Bucket& first = scheduler.Buckets().front();
        // Both sides are doubled to stay in whole numbers: the centre of a width of 31 is 15.5,
        // which becomes 31. The first bucket has to contain the centre, its edges included.
        EXPECT_TRUE(2 * first.x <= c.width && c.width <= 2 * (first.x + first.width)) << c.width;
        EXPECT_TRUE(2 * first.y <= c.height && c.height <= 2 * (first.y + first.height)) << c.height;
    }
}

TEST(RendererSampler, DirectionsAreTheCameraScreenRaysExactly)
{
    Camera camera;
    camera.SetOrientation(Vec3d(0.3, -0.8, 0.2), Vec3d(0.1, 0.2, 1.0), nullptr);
    camera.SetAspect(1.7, nullptr);
    camera.Invalidate();
    // The results are compared with EXPECT_EQ, not within a tolerance: the sampler must give the
    // same doubles as the camera's own ScreenRay.
    const PixelSampler sampler(camera, 64, 40);
    for (const Vec2d s : {Vec2d(0.0, 0.0), Vec2d(1.0, 1.0), Vec2d(0.5, 0.5), Vec2d(0.123, 0.987)})
    {
        Vec3d origin, expected;
        camera.ScreenRay(s, origin, expected);
        const Vec3d d = sampler.Direction(s.x, s.y);
        EXPECT_EQ(d.x, expected.x);
        EXPECT_EQ(d.y, expected.y);
        EXPECT_EQ(d.z, expected.z);
    }
}

TEST(RendererSampler, SamplesFillTheirStrataAndAreAveragedClampedAndRounded)
{
    for (int level : {2, 3, 5})
        for (int s = 0; s < level * level; ++s)
        {
            double ox, oy;
            PixelSampler::Offset(17, 4, s, level, ox, oy);
            // Sample s belongs to column s % level and row s / level of the pixel. With level 3,
            // sample 5 has its x in the last third and its y in the middle third.
            EXPECT_EQ(static_cast<int>(ox * level), s % level);
            EXPECT_EQ(static_cast<int>(oy * level), s / level);
            double again_x, again_y;
            PixelSampler::Offset(17, 4, s, level, again_x, again_y);
            // The jitter depends on nothing but its arguments. If it came from a running
            // generator, the picture would change with the order in which threads paint.
            EXPECT_EQ(ox, again_x);
            EXPECT_EQ(oy, again_y);
        }
    double ox, oy, other_x, other_y;
    // The same two coordinates swapped, so mixing them in a way that ignores their order would be
    // caught as well.
    PixelSampler::Offset(3, 9, 1, 2, ox, oy);
    PixelSampler::Offset(9, 3, 1, 2, other_x, other_y);
    EXPECT_NE(ox, other_x) << "the jitter must depend on the pixel";
    // With one sample a pixel there is no jitter; the ray goes through the centre.
    PixelSampler::Offset(3, 9, 0, 1, ox, oy);
    EXPECT_EQ(ox, 0.5);
    EXPECT_EQ(oy, 0.5);

    Camera camera;
    const PixelSampler sampler(camera, 10, 10);
    int calls = 0;
    // The four samples are averaged before the clamp. Red is 4.0 and three zeros, giving 1.0;
    // clamping each sample first would give 0.25. Blue averages to -0.25 and is raised to 0.
    const Color c = sampler.Pixel(2, 3, 2, [&calls](const Vec3d&) {
        ++calls;
        switch (calls)
        {
        case 1: return Color(std::nan(""), 1.0, 1.0);
        case 2: return Color(4.0, 0.2, -1.0);
        default: return Color(0.0, 0.2, 0.0);
        }
    });
    EXPECT_EQ(calls, 4);
    EXPECT_DOUBLE_EQ(c.r, 1.0);   // 4 / 4, clamped
    EXPECT_DOUBLE_EQ(c.g, 0.15);  // the NaN sample counts as black
    EXPECT_DOUBLE_EQ(c.b, 0.0);

    // Values are clamped and then rounded to the nearest byte: 0.5 * 255 = 127.5 becomes 128, and
    // 0.4990 * 255 = 127.2 becomes 127. Truncating would give 127 for the first.
    const struct
    {
        double v;
        int byte;
    } bytes[] = {{0.0, 0}, {1.0, 255}, {-0.5, 0}, {2.0, 255}, {0.5, 128}, {0.4990, 127}, {1.0 / 255.0, 1}};
    for (const auto& b : bytes)
        EXPECT_EQ(PixelSampler::ToByte(b.v), b.byte) << b.v;
}

TEST(RendererPainter, ACropEqualsTheSameAreaOfTheFullImageWithAndWithoutRedo)
{
    Camera camera;
    camera.SetAspect(40.0 / 30.0, nullptr);
    camera.Invalidate();
    // Both pictures use the sampler of the full 40 x 30 image; the crop changes which pixels are
    // painted, not where their rays go.
    const PixelSampler sampler(camera, 40, 30);
    const PixelSampler::Tracer trace = Stripes;
    for (bool redo : {false, true})
    {
        Bitmap whole(40, 30, 3, 0);
        // The bucket sides 7 and 5 put the bucket borders in different places. A redo pass that
        // looked for edges only inside its own bucket or crop would choose other pixels near those
        // borders and differ here.
        PaintAll(BucketPainter(sampler, trace, RenderRegion(40, 30), 2, redo), 7, whole);
        Bitmap part(17, 13, 3, 0);
        PaintAll(BucketPainter(sampler, trace, RenderRegion(40, 30, 11, 4, 17, 13), 2, redo), 5, part);

        int differences = 0;
        for (int y = 0; y < 13; ++y)
            for (int x = 0; x < 17; ++x)
            {
                // Buffers are bottom-up: crop row y from the top is buffer row 12 - y.
                const unsigned char* p = part.GetData() + ((12 - y) * 17 + x) * 3;
                // Crop pixel (0, 0) is pixel (11, 4) of the image, and row 4 from the top is
                // buffer row 25.
                const unsigned char* q = whole.GetData() + ((29 - (y + 4)) * 40 + (x + 11)) * 3;
                differences += !std::equal(p, p + 3, q);
            }
        EXPECT_EQ(differences, 0) << "redo " << redo;
    }
}

TEST(RendererPainter, RedoSamplesEdgesAgainAndLeavesFlatAreas)
{
    Camera camera;
    camera.Invalidate();
    const PixelSampler sampler(camera, 30, 30);
    const RenderRegion region(30, 30);
    const std::function<bool()> keep = [] { return true; };
    std::vector<int> calls(2, 0);
    // Black on the left half of the image, white on the right.
    const Vec3d right = camera.GetRight();
    // Directions to the right of the view axis have a positive dot product (%) with this vector,
    // so the colour changes exactly between columns 14 and 15.
    for (bool redo : {false, true})
    {
        int& n = calls[redo ? 1 : 0];
        const PixelSampler::Tracer trace = [&n, &right](const Vec3d& d) {
            ++n;
            return Color(d % right > 0.0 ? 1.0 : 0.0);
        };
        BucketPainter::Tile tile;
        ASSERT_TRUE(BucketPainter(sampler, trace, region, 1, redo).Paint({0, 0, 30, 30}, keep, tile));
    }
    // 30 x 30 pixels with one sample each and no second pass.
    EXPECT_EQ(calls[0], 900);
    // Every pixel once, and the two columns at the edge again with 2 x 2.
    EXPECT_EQ(calls[1], 900 + 2 * 30 * 4);
}

TEST(RendererPainter, AStoppedBucketIsNotFinished)
{
    Camera camera;
    const PixelSampler sampler(camera, 20, 20);
    const PixelSampler::Tracer trace = Stripes;
    BucketPainter::Tile tile;
    for (bool redo : {false, true})
    {
        int rows = 0;
        // Says yes three times and then no, so the fourth question is the last one allowed. In the
        // redo case the stop falls before the bucket is complete too.
        const std::function<bool()> going = [&rows] { return ++rows <= 3; };
        EXPECT_FALSE(BucketPainter(sampler, trace, RenderRegion(20, 20), 1, redo).Paint({0, 0, 20, 20}, going, tile));
        EXPECT_EQ(rows, 4) << "asked once a row, and no more after a no";
    }
}

// Who paints: the run's own threads, a pool of as many threads, or that
// pool while another thread's job holds it.
enum class Painters
{
    Own,
    Pool,
    BusyPool
};

class RendererBucketRun : public ::testing::TestWithParam<Painters>
{
protected:
    // The holder spins until release is set, so the join would wait forever without it. Both
    // happen here, before the members are destroyed, because the holder's job runs in the pool.
    ~RendererBucketRun() override
    {
        release = true;
        if (holder.joinable())
            holder.join();
    }

    // The pool the run is given, for that many threads; null for none.
    BlockEvaluator* PoolFor(int threads)
    {
        if (GetParam() == Painters::Own)
            return nullptr;
        // The fixture owns the pool, so it outlives a BucketRun that is local to the test body.
        pool = std::make_unique<BlockEvaluator>(threads);
        // The pool stays occupied until the fixture is destroyed. A run given this pool therefore
        // has to finish without waiting for it to come free.
        if (GetParam() == Painters::BusyPool)
        {
            std::atomic<bool> holding{false};
            holder = std::thread([this, &holding] {
                pool->TryForEach(1, [this, &holding](int) {
                    holding = true;
                    while (!release)
                        std::this_thread::yield();
                });
            });
            // Returning earlier could let the run reach the pool before the holder does. It also
            // keeps the local flag alive until the job has set it.
            while (!holding)
                std::this_thread::yield();
        }
        return pool.get();
    }

    std::unique_ptr<BlockEvaluator> pool;
    std::thread holder;
    std::atomic<bool> release{false};
};

// The run must behave the same whoever paints, so each test below is run once for each of the
// three kinds.
INSTANTIATE_TEST_SUITE_P(Painters, RendererBucketRun,
                         ::testing::Values(Painters::Own, Painters::Pool, Painters::BusyPool));

TEST_P(RendererBucketRun, ReportsEveryBucketOnceOnManyThreadsAndRestsWhileHeld)
{
    using namespace std::chrono_literals;
    std::atomic<int> rows{0};
    std::mutex painting;
    std::set<std::thread::id> painters;
    BucketRun run(
        16, 4,
        [&](int, const std::function<bool()>& going) {
            {
                const std::lock_guard<std::mutex> lock(painting);
                painters.insert(std::this_thread::get_id());
            }
            // Forty rows with a pause of 1 ms make a bucket last at least 40 ms, long enough for
            // other threads to take buckets meanwhile and for the hold to fall in the middle of
            // the work.
            for (int r = 0; r < 40; ++r)
            {
                if (!going())
                    return false;
                ++rows;
                std::this_thread::sleep_for(1ms);
            }
            return true;
        },
        PoolFor(4));
    std::vector<int> finished;
    {
        // The run is held for as long as this object lives; the closing brace lets the workers go
        // on.
        const BucketRun::Held held(run);
        // Workers may finish the row they are in before they rest, so the count is read only after
        // the delay and some time to spare. From then on it must stand still.
        std::this_thread::sleep_for(BucketRun::HoldDelay + 150ms);
        const int resting = rows;
        std::this_thread::sleep_for(150ms);
        EXPECT_EQ(rows.load(), resting) << "workers went on while the run was held";
    }
    // Wait adds the buckets finished since the last call to the list, and may return with none
    // when the time is up.
    while (!run.Ended())
        run.Wait(50ms, finished);
    // A bucket can finish between the last Wait and the Ended that closes the loop; this call
    // collects what is left.
    run.Wait(0ms, finished);
    // Buckets finish in no fixed order. Once sorted, the list must be 0 to 15 exactly, which shows
    // a lost bucket as well as one reported twice.
    std::sort(finished.begin(), finished.end());
    std::vector<int> all(16);
    for (int i = 0; i < 16; ++i)
        all[static_cast<std::size_t>(i)] = i;
    EXPECT_EQ(finished, all);
    EXPECT_FALSE(run.Failed());
    EXPECT_GT(painters.size(), 1U) << "the buckets were painted one after another";
    EXPECT_EQ(painters.count(std::this_thread::get_id()), 0U) << "the waiting thread painted";
}

TEST_P(RendererBucketRun, AThrowingBucketFailsTheRunAndAStopEndsIt)
{
    BucketRun failing(
        50, 3,
        [](int i, const std::function<bool()>&) -> bool {
            // An exception that left a std::thread would end the program, so the run has to catch
            // it on the worker and turn it into Failed.
            if (i == 2)
                throw std::runtime_error("no memory");
            return true;
        },
        PoolFor(3));
    std::vector<int> finished;
    // The loop finishes only if a failed run counts as ended, even though not every bucket was
    // painted.
    while (!failing.Ended())
        failing.Wait(std::chrono::milliseconds(10), finished);
    EXPECT_TRUE(failing.Failed());

    std::atomic<bool> started{false};
    std::atomic<bool> sawNo{false};
    // Takes the existing pool instead of calling PoolFor again: that would replace the pool the
    // first run was given, and assigning to a holder thread that is still running ends the
    // program. With Painters::Own it is null here too.
    BucketRun endless(
        4, 3,
        [&started, &sawNo](int, const std::function<bool()>& going) {
            started = true;
            // These buckets have no end of their own; only a no from going() gets a painter out of
            // the loop.
            while (going())
                std::this_thread::yield();
            sawNo = true;
            return false;
        },
        pool.get());
    // Stopping before a bucket has begun would leave sawNo false and test nothing.
    while (!started)
        std::this_thread::yield();
    // Ended and sawNo are checked with no Wait in between, so Stop itself must not return before
    // the painters are out.
    endless.Stop();
    EXPECT_TRUE(endless.Ended());
    EXPECT_TRUE(sawNo);
}

TEST(RendererShadows, LightsAskTheCallbackAndKnowWhetherTheyCanCast)
{
    VornInitialize(std::string());
    Core* core = GlobalCore();
    std::unique_ptr<Light> distant(dynamic_cast<Light*>(core->Registry().Create(DistantLightID)));
    std::unique_ptr<Light> ambient(dynamic_cast<Light*>(core->Registry().Create(AmbientLightID)));
    ASSERT_TRUE(distant && ambient);
    EXPECT_TRUE(distant->CanCastShadows());
    EXPECT_FALSE(ambient->CanCastShadows());
    EXPECT_EQ(distant->GetShadows(), 1);
    distant->SetShadows(0);
    EXPECT_EQ(distant->GetShadows(), 0);

    ScriptedCallback going;
    // The light asks the callback once, and its answer decides: 1 goes on, 0 gives up. Without a
    // callback, as in the last call, it goes on.
    EXPECT_EQ(distant->PrepareShadows(core->BaseFunContext(), &going), 1);
    EXPECT_EQ(going.keepGoingCalls, 1);
    ScriptedCallback stopping;
    stopping.stopAtKeepGoing = 1;
    EXPECT_EQ(distant->PrepareShadows(core->BaseFunContext(), &stopping), 0);
    EXPECT_EQ(distant->PrepareShadows(core->BaseFunContext(), nullptr), 1);
    distant->EndShadows();
    // The lights came from the core's registry and are deleted before the core is.
    distant.reset();
    ambient.reset();
    VornUninitialize(core);
}

TEST_F(RendererWorld, PrepareRefusesAMissingCameraAndImpossibleSizes)
{
    EXPECT_EQ(renderer->Prepare(&core->SceneObjects(), nullptr, 0, 0), 0);
    struct Case
    {
        int width, height;
        int answer;
    };
    // The good size comes last, to show that earlier refusals do not stick to the renderer.
    for (const Case& c : {Case{0, 36, 0}, Case{48, 0, 0}, Case{70000, 36, 0}, Case{48, 70000, 0}, Case{48, 36, 1}})
    {
        camera->imageWidth = c.width;
        camera->imageHeight = c.height;
        EXPECT_EQ(Prepare(), c.answer) << c.width << "x" << c.height;
    }
    // A refused Prepare leaves nothing to render.
    camera->imageWidth = 0;
    // The loop ended with a Prepare that succeeded. This refusal must also discard what that one
    // had set up, or Render would still have something to draw.
    ASSERT_EQ(Prepare(), 0);
    Bitmap buffer(48, 36, 3, 0);
    EXPECT_EQ(renderer->Render(&buffer, nullptr), 0);
}

TEST(RendererWithoutWorld, PrepareRefusesAWorldWithoutPlanet)
{
    Core* core = VornInitialize(std::string());
    // The camera passed below is a real one, so the missing planet is what is left to refuse.
    ASSERT_EQ(core->PlanetObject(), nullptr);
    Camera camera;
    Renderer renderer;
    EXPECT_EQ(renderer.Prepare(&core->SceneObjects(), &camera, 0, 0), 0);
    VornUninitialize(core);
}

TEST_F(RendererWorld, RenderRefusesBadRegionsAndBuffersWithoutTouchingThem)
{
    struct Case
    {
        int full[2], crop[4], buffer[3];
    };
    const Case cases[] = {
        {{48, 36}, {0, 0, 48, 36}, {48, 35, 3}},       // buffer not the region's size
        {{48, 36}, {0, 0, 48, 36}, {48, 36, 4}},       // four channels
        {{48, 36}, {40, 0, 10, 36}, {10, 36, 3}},      // crop past the right edge
        {{48, 36}, {0, -1, 48, 36}, {48, 36, 3}},      // crop above the top
        {{0, 36}, {0, 0, 1, 1}, {1, 1, 3}},            // no full image
        {{70000, 36}, {0, 0, 48, 36}, {48, 36, 3}},    // full image too wide
    };
    for (const Case& c : cases)
    {
        // Each case starts from a Prepare that succeeds, so the 0 from Render can only come from
        // the region or the buffer.
        ASSERT_EQ(Prepare(), 1);
        renderer->SetRegion(c.full[0], c.full[1], c.crop[0], c.crop[1], c.crop[2], c.crop[3]);
        Bitmap buffer(c.buffer[0], c.buffer[1], c.buffer[2], 0);
        const std::vector<unsigned char> before = Bytes(buffer);
        ScriptedCallback callback;
        EXPECT_EQ(renderer->Render(&buffer, &callback), 0);
        // A refusal has to come before the first write and before the first report, so the bytes
        // and the empty list are both checked.
        EXPECT_EQ(Bytes(buffer), before);
        EXPECT_TRUE(callback.rects.empty());
    }
    // The last case left an impossible region set. The render at the end of this test succeeds
    // only if that region no longer applies after this Prepare.
    ASSERT_EQ(Prepare(), 1);
    EXPECT_EQ(renderer->Render(nullptr, nullptr), 0);

    // Without a crop the image is the camera's as it is at Render time.
    camera->imageWidth = 20;
    camera->imageHeight = 70000;
    // This buffer has the size the camera had at Prepare. Accepting it would mean the renderer
    // kept that size instead of reading the camera again.
    Bitmap old(Width, Height, 3, 0);
    EXPECT_EQ(renderer->Render(&old, nullptr), 0);
    camera->imageHeight = 15;
    Bitmap small(20, 15, 3, 0);
    EXPECT_EQ(renderer->Render(&small, nullptr), 1);
}

TEST_F(RendererWorld, FinishedRectanglesCoverTheBufferOnceAndHoldTheirPixels)
{
    renderer->bucketSize = 10;
    ASSERT_EQ(Prepare(), 1);
    auto buffer = SentinelBuffer(Width, Height);
    std::vector<int> hits(Width * Height, 0);
    ScriptedCallback callback;
    // Runs inside Render, so it sees the buffer at the moment of the report: a rectangle reported
    // before its pixels were copied would still hold the sentinel.
    callback.onRect = [&](const ScriptedCallback::Rect& r) {
        for (int y = r.y0; y <= r.y1; ++y)
            for (int x = r.x0; x <= r.x1; ++x)
            {
                ++hits[static_cast<std::size_t>(y * Width + x)];
                EXPECT_FALSE(IsSentinel(*buffer, x, y)) << "pixel " << x << "," << y << " not written when reported";
            }
    };
    ASSERT_EQ(renderer->Render(buffer.get(), &callback), 1);
    EXPECT_TRUE(std::all_of(hits.begin(), hits.end(), [](int n) { return n == 1; }));
    // 48 / 10 and 36 / 10 are rounded up; the last column is 8 wide and the last row 6 high.
    EXPECT_EQ(callback.rects.size(), 20u);   // 5 x 4 buckets
    ASSERT_FALSE(callback.progress.empty());
    EXPECT_FLOAT_EQ(callback.progress.back(), 100.0f);
    // Equal values in a row are allowed, but progress may not go back, although buckets finish out
    // of order.
    EXPECT_TRUE(std::is_sorted(callback.progress.begin(), callback.progress.end()));
    EXPECT_NE(std::find(callback.texts.begin(), callback.texts.end(), "Preparing Terrain *#*"), callback.texts.end());
    renderer->End();
}

TEST_F(RendererWorld, OneAndFourThreadsAndACropGiveTheSamePixels)
{
    // Jittered samples and a redo pass are the parts that could depend on who paints what, so both
    // are switched on for the comparison.
    renderer->antialiasing = 2;
    renderer->redoBuckets = 2;
    renderer->bucketSize = 8;
    std::vector<unsigned char> images[2];
    for (int i = 0; i < 2; ++i)
    {
        renderer->threads = i == 0 ? 1 : 4;
        ASSERT_EQ(Prepare(), 1);
        Bitmap buffer(Width, Height, 3, 0);
        ASSERT_EQ(renderer->Render(&buffer, nullptr), 1);
        images[i] = Bytes(buffer);
        renderer->End();
    }
    EXPECT_EQ(images[0], images[1]);

    // Columns 13 .. 32, rows 5 .. 20 from the top.
    ASSERT_EQ(Prepare(), 1);
    // SetRegion comes after Prepare and before Render. The crop is painted with the four threads
    // of the second round but compared with the picture of the first.
    renderer->SetRegion(Width, Height, 13, 5, 20, 16);
    Bitmap crop(20, 16, 3, 0);
    ASSERT_EQ(renderer->Render(&crop, nullptr), 1);
    int differences = 0;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 20; ++x)
        {
            const unsigned char* p = crop.GetData() + ((15 - y) * 20 + x) * 3;
            // Crop row 0 is image row 5 from the top, which is buffer row 36 - 1 - 5 = 30.
            const unsigned char* q = images[0].data() + ((Height - 1 - (y + 5)) * Width + (x + 13)) * 3;
            differences += !std::equal(p, p + 3, q);
        }
    EXPECT_EQ(differences, 0);
}

TEST_F(RendererWorld, AStopEndsTheRenderAndNothingIsWrittenAfterTheStopAnswer)
{
    struct Case
    {
        const char* when;
        int stopAtKeepGoing, stopAtRect;
    };
    for (const Case& c : {Case{"first KeepGoing", 1, 0}, Case{"first finished bucket", 0, 1}})
    {
        // 60 x 45 buckets with 3 x 3 samples a pixel leave plenty of work under way when the stop
        // comes.
        camera->imageWidth = 480;
        camera->imageHeight = 360;
        renderer->bucketSize = 8;
        renderer->antialiasing = 3;
        ASSERT_EQ(Prepare(), 1);
        auto buffer = SentinelBuffer(480, 360);
        ScriptedCallback callback;
        callback.stopAtKeepGoing = c.stopAtKeepGoing;
        callback.stopAtRect = c.stopAtRect;
        // As a closed window would, the program takes the buffer back at
        // once: from here on the renderer must not write it.
        callback.onStop = [&buffer] { buffer->Set(3, Sentinel); };
        EXPECT_EQ(renderer->Render(buffer.get(), &callback), 0) << c.when;
        // With a stop at the first KeepGoing no rectangle may be reported; with a stop at the
        // first rectangle, no second one may follow.
        EXPECT_LE(callback.rects.size(), static_cast<std::size_t>(c.stopAtRect)) << c.when;
        // Gives a worker that was wrongly left running the time to write into the buffer before it
        // is compared.
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        // onStop filled the buffer with the sentinel again, so pixels written before the stop do
        // not count and a single later write shows.
        EXPECT_EQ(Bytes(*buffer), Bytes(*SentinelBuffer(480, 360))) << c.when;
        renderer->End();
    }
}
