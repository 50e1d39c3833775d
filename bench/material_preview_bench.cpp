// The material preview's picture over the shipped terrain sample, made as the
// preview makes it: a snapshot of the material taken on the calling thread,
// then the coarse picture and the 30 exact strips on the preview's worker.
// Two times per material: until the first full (coarse) picture is
// published, and until the finished one is. The peer paints the same
// picture with the same pass on the calling thread from the live material,
// as a preview without a worker would, blocking its caller throughout.
//
// Materials: the default planet's land material, and a standard material
// whose colour is a texture tree with one procedural leaf.

#include <chrono>
#include <memory>
#include <thread>

#include <benchmark/benchmark.h>

#include "VornCore/Core.h"
#include "VornCore/Devidarezid.h"
#include "VornCore/EvaluationSnapshot.h"
#include "VornCore/Light.h"
#include "VornCore/MUITexture.h"
#include "VornCore/Material.h"
#include "VornCore/Param.h"
#include "VornCore/PlanetBody.h"
#include "VornCore/StandardMaterial.h"
#include "materialeditors/MaterialPreviewPass.h"
#include "materialeditors/PreviewPicture.h"
#include "materialeditors/PreviewRenderJob.h"
#include "materialeditors/PreviewSample.h"
#include "shell/EmbeddedArvelle.h"
#include "shell/VornApp.h"

namespace
{
// The preview's two lights.
struct PreviewLights
{
    PreviewLights()
    {
        FunContext* base = globalCore->BaseFunContext();
        distant.reset(dynamic_cast<Light*>(globalCore->Registry().Create(DistantLightID)));
        ambient.reset(dynamic_cast<Light*>(globalCore->Registry().Create(AmbientLightID)));
        distant->GetParam(0)->Set(Vec3d(0.4522156316461346, 0.4522156316461346, -0.7687665737984288), base);
        distant->GetParam(1)->Set(Color(0.9, 0.9, 0.8), base);
        ambient->GetParam(0)->Set(Color(0.1, 0.1, 0.3), base);
        list.Add(distant.get());
        list.Add(ambient.get());
    }
    std::unique_ptr<Light> distant;
    std::unique_ptr<Light> ambient;
    TList<Light*> list;
};

struct Scene
{
    Material* land = nullptr;
    Material* textured = nullptr;
    std::shared_ptr<const PreviewSample> sample;
    std::unique_ptr<PreviewLights> lights;
};

// Made once: the started program's land material and a textured one.
Scene* MakeScene()
{
    static Scene scene;
    static bool made = false;
    if (made)
        return scene.land != nullptr && scene.textured != nullptr ? &scene : nullptr;
    made = true;
    VornApp* app = EmbeddedArvelle::Start();
    if (app == nullptr || globalCore == nullptr || globalCore->PlanetObject() == nullptr)
        return nullptr;
    scene.land = globalCore->PlanetObject()->GetMaterial();
    auto* standard = dynamic_cast<StandardMaterial*>(globalCore->Create(StandardMaterial::ID));
    auto* texture = dynamic_cast<MUITexture*>(globalCore->Create(MUITexture::ID));
    if (standard == nullptr || texture == nullptr)
        return nullptr;
    texture->SetIsColor(true);
    texture->AddFirstTexture();
    standard->GetParam(StandardMaterial::ColourIndex)->SetFunction(texture);
    scene.textured = standard;
    scene.sample = std::make_shared<const PreviewSample>(PreviewSample::From(app->GetMaterialPreview()));
    scene.lights = std::make_unique<PreviewLights>();
    return scene.land != nullptr ? &scene : nullptr;
}

Material* Subject(const Scene& scene, int which)
{
    return which == 0 ? scene.land : scene.textured;
}

// Time from the request to the coarse picture (finished false) or to the
// last strip (finished true), on the preview's worker.
void Worker(benchmark::State& state, bool finished)
{
    Scene* scene = MakeScene();
    if (scene == nullptr)
    {
        state.SkipWithError("the program did not start with a land material (needs an X display)");
        return;
    }
    Material* material = Subject(*scene, static_cast<int>(state.range(0)));
    PreviewRenderJob job;
    PreviewPicture picture;
    for (auto _ : state)
    {
        PreviewRequest request;
        request.snapshot = EvaluationSnapshot::Take(material);
        request.kind = PreviewKind::Material;
        request.sample = scene->sample;
        request.context = *globalCore->BaseFunContext();
        request.lights = &scene->lights->list;
        const unsigned generation = job.Start(std::move(request));
        picture = PreviewPicture();
        while (!job.Take(generation, picture) || (finished ? !picture.IsFinished() : !picture.coarse))
            std::this_thread::sleep_for(std::chrono::microseconds(50));
        benchmark::DoNotOptimize(picture.image.data());
    }
    job.Stop();
    while (!job.IsIdle())
        std::this_thread::sleep_for(std::chrono::microseconds(50));
}

void BM_PreviewFirstImage(benchmark::State& state)
{
    Worker(state, false);
}

void BM_PreviewFinishedImage(benchmark::State& state)
{
    Worker(state, true);
}

// The peer: the whole picture painted on the calling thread.
void BM_PreviewOnCallingThread(benchmark::State& state)
{
    Scene* scene = MakeScene();
    if (scene == nullptr)
    {
        state.SkipWithError("the program did not start with a land material (needs an X display)");
        return;
    }
    Material* material = Subject(*scene, static_cast<int>(state.range(0)));
    for (auto _ : state)
    {
        MaterialPreviewPass pass(material, PreviewKind::Material, *scene->sample, 1.0, *globalCore->BaseFunContext(),
                                 &scene->lights->list);
        PreviewPicture picture;
        pass.DrawCoarse(picture);
        for (int row = 0; row < PreviewPicture::Blocks; ++row)
            pass.RefineStrip(picture, row);
        benchmark::DoNotOptimize(picture.image.data());
    }
}
} // namespace

// Argument 0: the default land material; 1: the textured leaf material.
BENCHMARK(BM_PreviewFirstImage)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PreviewFinishedImage)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PreviewOnCallingThread)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();
