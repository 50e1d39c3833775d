#include "VornCore/Renderer.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <vector>

#include "BucketPainter.h"
#include "BucketRun.h"
#include "BucketScheduler.h"
#include "CameraView.h"
#include "PixelSampler.h"
#include "RenderRegion.h"
#include "SceneMeshes.h"
#include "ShadingScene.h"
#include "TerrainSurface.h"
#include "TerrainTessellator.h"
#include "terrain/PlanetMesh.h"
#include "VornCore/BlockEvaluator.h"
#include "VornCore/Camera.h"
#include "VornCore/Core.h"
#include "VornCore/PlanetBody.h"
#include "VornCore/RayEngine.h"
#include "VornCore/RenderCallback.h"
#include "VornUtil/Bitmap.h"

RenderCallback::~RenderCallback() = default;

namespace
{
// How long the calling thread waits for finished buckets before it asks the
// callback again; well inside the time a stop must take.
constexpr std::chrono::milliseconds PollInterval{50};

// Finest and coarsest geometry detail taken; a vertex step spans at most
// 1 / detail pixels.
constexpr double MinDetail = 0.1;
constexpr double MaxDetail = 2.0;
constexpr double DefaultDetail = 0.25;

bool FrustumValid(const Camera& camera)
{
    return std::isfinite(camera.fx) && std::isfinite(camera.fy) && camera.fx > 0.0 && camera.fy > 0.0;
}

bool CameraSizeValid(const Camera& camera)
{
    return RenderRegion(camera.imageWidth, camera.imageHeight).Valid(Renderer::MaxImageSide) && FrustumValid(camera);
}

// Asks the callback; a missing callback never stops the render.
class Asker
{
public:
    explicit Asker(RenderCallback* c) : callback(c) {}

    bool Status(const char* text) { return callback == nullptr || callback->StatusText(text, 0) != 0; }
    bool KeepGoing()
    {
        if (callback == nullptr)
            return true;
        if (callback->TimeToYield() != 0 && callback->YieldNow() == 0)
            return false;
        return callback->KeepGoing() != 0;
    }
    bool Progress(float percent) { return callback == nullptr || callback->Progress(percent, 0) != 0; }
    bool Rect(int x0, int y0, int x1, int y1) { return callback == nullptr || callback->RectDone(x0, y0, x1, y1, 0) != 0; }

private:
    RenderCallback* callback;
};

// The core's pool when it has the render's threads: a render then starts
// no threads of its own for its passes.
BlockEvaluator* SharedWorkers(Core& core, int threads)
{
    BlockEvaluator& pool = core.Evaluator();
    return threads <= 0 || pool.Threads() == threads ? &pool : nullptr;
}

// The ground for the view (none for a planet body switched off) and the
// scene's shaped objects in the engine; null when the callback stopped it.
std::unique_ptr<TerrainSurface> BuildTerrain(Core& core, RayEngine& engine, const RenderView& view, double detail,
                                             int threads, SceneMeshes& meshes, Asker& ask)
{
    if (!ask.Status("Preparing Terrain *#*"))
        return nullptr;
    detail = std::isfinite(detail) ? std::clamp(detail, MinDetail, MaxDetail) : DefaultDetail;
    engine.SetThreads(threads);
    engine.InitRayEngine();
    auto terrain = std::make_unique<TerrainSurface>();
    PlanetBody& planet = *core.PlanetObject();
    if (planet.IsVisible())
    {
        TerrainTessellator tessellator(planet, *core.BaseFunContext(), planet.Mesh().Look());
        tessellator.SetThreads(threads);
        if (!tessellator.Build(view, 1.0 / detail, [&ask] { return ask.KeepGoing(); }, engine, *terrain))
            return nullptr;
    }
    meshes.AddTo(engine);
    engine.Commit();
    return terrain;
}
} // namespace

struct Renderer::Job
{
    TList<RenderObject*>* scene = nullptr;
    Camera* camera = nullptr;
    // Set by SetRegion; otherwise the camera's whole image at Render time.
    bool cropped = false;
    RenderRegion region;
    std::unique_ptr<TerrainSurface> terrain;
};

Renderer::Renderer() = default;

Renderer::~Renderer() = default;

unsigned Renderer::ObjectID() const { return ID; }

OTYPE Renderer::ObjectType() const { return OT_HIDDEN; }

std::string Renderer::TypeName() const { return "Renderer"; }

int Renderer::Prepare(TList<RenderObject*>* scene, Camera* camera, int, int)
{
    job.reset();
    const Core* core = GlobalCore();
    if (camera == nullptr || core == nullptr || core->PlanetObject() == nullptr || !CameraSizeValid(*camera))
        return 0;
    job = std::make_unique<Job>();
    job->scene = scene;
    job->camera = camera;
    return 1;
}

void Renderer::SetRegion(int fullWidth, int fullHeight, int cropX, int cropY, int cropWidth, int cropHeight)
{
    if (!job)
        return;
    job->cropped = true;
    job->region = RenderRegion(fullWidth, fullHeight, cropX, cropY, cropWidth, cropHeight);
}

int Renderer::Render(Bitmap* buffer, RenderCallback* callback)
{
    if (!job || buffer == nullptr || !*buffer)
        return 0;
    const Camera& camera = *job->camera;
    const RenderRegion region = job->cropped ? job->region : RenderRegion(camera.imageWidth, camera.imageHeight);
    Core* core = GlobalCore();
    if (!region.Valid(MaxImageSide) || !FrustumValid(camera) || buffer->GetWidth() != region.cropWidth ||
        buffer->GetHeight() != region.cropHeight || buffer->GetNumChannels() != 3 || core == nullptr ||
        core->PlanetObject() == nullptr)
        return 0;
    Asker ask(callback);
    try
    {
        ShadingSettings settings;
        settings.shadows = shadows != 0;
        settings.useBackground = useBackgroundColour;
        settings.background = backgroundColour;
        settings.threads = threads;
        settings.workers = SharedWorkers(*core, threads);
        const TList<RenderObject*> noObjects;
        const TList<RenderObject*>& objects = job->scene != nullptr ? *job->scene : noObjects;
        ShadingScene shading(*core, camera, objects, settings);
        SceneMeshes meshes(objects, camera.Position());

        RayEngine* engine = core->GetRayEngine();
        // The engine's scene reads the old ground in place.
        if (engine != nullptr)
            engine->CloseRayEngine();
        job->terrain.reset();
        if (engine != nullptr)
        {
            job->terrain = BuildTerrain(*core, *engine, CameraView(camera, region.fullWidth, region.fullHeight),
                                        geometryDetail, threads, meshes, ask);
            if (!job->terrain)
                return 0;
            shading.SetTerrain(engine, job->terrain.get());
            shading.SetMeshes(&meshes);
        }
        if (!ask.Status("Rendering *#*") || !ask.Progress(0.0f))
            return 0;

        const PixelSampler sampler(camera, region.fullWidth, region.fullHeight);
        const PixelSampler::Tracer trace = [&shading](const Vec3d& d) { return shading.Trace(d); };
        const int level = antialias != 0 ? std::clamp(antialiasing, 1, PixelSampler::MaxLevel) : 1;
        const BucketPainter painter(sampler, trace, region, level, redoBuckets > 1);
        const BucketScheduler scheduler(region.cropWidth, region.cropHeight, bucketSize);
        const std::vector<Bucket>& buckets = scheduler.Buckets();
        // Worker i writes tiles[i] only; the buffer is written here, between
        // callback calls, so a window closed during a yield is never written.
        std::vector<BucketPainter::Tile> tiles(buckets.size());
        BucketRun run(
            static_cast<int>(buckets.size()), threads,
            [&](int i, const std::function<bool()>& going) {
                const std::size_t k = static_cast<std::size_t>(i);
                return painter.Paint(buckets[k], going, tiles[k]);
            },
            settings.workers);

        const double total = static_cast<double>(region.cropWidth) * region.cropHeight;
        double painted = 0.0;
        std::size_t delivered = 0;
        std::vector<int> finished;
        while (delivered < buckets.size())
        {
            finished.clear();
            // Read before waiting: once every worker has ended, this wait
            // collects all that is left.
            const bool ended = run.Ended();
            run.Wait(PollInterval, finished);
            bool going = true;
            {
                // A callback that keeps the thread long (a pause) rests the workers.
                const BucketRun::Held held(run);
                for (const int i : finished)
                {
                    if (!going)
                        break;
                    const std::size_t k = static_cast<std::size_t>(i);
                    const Bucket& b = buckets[k];
                    BucketPainter::Place(tiles[k], b, *buffer);
                    BucketPainter::Tile().swap(tiles[k]);
                    int x0, y0, x1, y1;
                    scheduler.BufferRect(b, x0, y0, x1, y1);
                    ++delivered;
                    painted += static_cast<double>(b.width) * b.height;
                    going = ask.Rect(x0, y0, x1, y1);
                }
                going = going && ask.Progress(static_cast<float>(100.0 * painted / total)) && ask.KeepGoing();
            }
            if (!going || run.Failed() || (ended && delivered < buckets.size()))
            {
                run.Stop();
                return 0;
            }
        }
        return 1;
    }
    catch (...)
    {
        return 0;
    }
}

void Renderer::End()
{
    // The engine's scene reads the ground in place.
    Core* core = GlobalCore();
    if (job && job->terrain && core != nullptr && core->GetRayEngine() != nullptr)
        core->GetRayEngine()->CloseRayEngine();
    job.reset();
}
