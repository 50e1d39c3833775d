#include "VornCore/DefaultScene.h"

#include <cmath>

#include "SurfacePosition.h"
#include "VornCore/Camera.h"
#include "VornCore/Core.h"
#include "VornCore/Function.h"
#include "VornCore/GradientNoise.h"
#include "VornCore/Material.h"
#include "VornCore/MUIMaterial.h"
#include "VornCore/POcean.h"
#include "VornCore/Param.h"
#include "VornCore/PlanetBody.h"
#include "VornCore/Satellite.h"
#include "VornCore/SkyObject.h"

namespace
{
constexpr unsigned MountainFractalID = 0x18001f;
constexpr unsigned MultifractalID = 0x180009;
// Where the default terrain meets the sea: the camera starts on a coast,
// with a fjord ahead and snow on the high ranges.
constexpr double DefaultSeaLevel = 3600.0;

Param* Named(ParamObj& object, const char* name)
{
    for (int i = 0; i < object.NumParams(); ++i)
        if (Param* p = object.GetParam(i); p != nullptr && p->GetName() == name)
            return p;
    return nullptr;
}

template <class T>
void SetNamed(ParamObj& object, const char* name, const T& value, FunContext* ctx)
{
    if (Param* p = Named(object, name))
        p->Set(value, ctx);
}

// The default terrain: a mountain fractal of the fractal plug-in over the
// surface position, continents some hundreds of kilometres across and
// ranges a few kilometres high. Null when the plug-in is missing (the
// planet stays a smooth sphere).
Function* MakeTerrain(Core& core, FunContext* ctx)
{
    Function* fractal = nullptr;
    for (unsigned id : {MountainFractalID, MultifractalID})
        if ((fractal = dynamic_cast<Function*>(core.Create(id))) != nullptr)
            break;
    if (fractal == nullptr)
        return nullptr;
    Plugged* basis = core.Registry().Create(GradientNoise::ID);
    if (basis != nullptr && fractal->SetSubPlug(0, basis) == 0)
        delete basis;
    SetNamed(*fractal, "Largest Feature", Vec4d(250000.0), ctx);
    SetNamed(*fractal, "Smallest Feature", Vec4d(0.0), ctx);
    SetNamed(*fractal, "Offset", Vec4d(0.31, 0.57, 0.11, 0.0), ctx);
    SetNamed(*fractal, "Result Scale", 4200.0, ctx);
    SetNamed(*fractal, "Roughness", 0.68, ctx);
    fractal->Update(-1, ctx);
    if (auto* position = dynamic_cast<Function*>(core.Create(SurfacePosition::ID)))
        if (Param* p = Named(*fractal, "Position"))
            p->SetFunction(position);
    return fractal;
}
} // namespace

void BuildDefaultScene(Core& core)
{
    FunContext* ctx = core.BaseFunContext();
    if (core.LibrarySaveOpen())
        core.EndLibrarySave();

    auto* camera = dynamic_cast<Camera*>(core.Create(Camera::ID));
    core.SetCurrentCamera(camera);

    auto* light = dynamic_cast<ParamObj*>(core.Create(0x20004));
    if (light != nullptr)
    {
        light->GetParam(0)->Set(Vec3d(0.82, 0.3, -0.86) / std::sqrt(1.502), ctx);
        light->GetParam(1)->Set(Color(0.8, 0.8, 0.9), ctx);
        light->Update(-1, ctx);
    }
    core.Create(SkyObject::ID);
    if (auto* sun = dynamic_cast<Sun*>(core.Create(Sun::ID)))
    {
        // The sun stands where its light comes from.
        const Vec3d towards = light != nullptr ? light->GetParam(0)->GetVec3d(ctx) : Vec3d(0.0, 0.0, 1.0);
        sun->GetParam(Sun::DirectionIndex)->Set(towards, ctx);
        sun->Update(Sun::DirectionIndex, ctx);
        // The sun's light source is the world's distant light; its body slot stays empty.
        sun->SetSubPlug(Sun::LightSlot, light);
    }
    core.Create(0x20005);
    ctx->lights = &core.Lights();

    auto* planet = dynamic_cast<PlanetBody*>(core.Create(PlanetBody::ID));
    if (planet == nullptr || camera == nullptr)
        return;
    planet->GetParam(PlanetBody::RadiusIndex)->Set(6000000.0, ctx);
    planet->Update(-1, ctx);
    if (Function* terrain = MakeTerrain(core, ctx))
        planet->GetParam(PlanetBody::HeightIndex)->SetFunction(terrain);
    if (auto* ocean = dynamic_cast<POcean*>(core.Create(POcean::ID)))
        ocean->GetParam(0)->Set(DefaultSeaLevel, ctx);

    ctx->scale = 1.001;
    Vec3d where(1.0, -0.001, 0.01);
    where.Normalize();
    const double radius = planet->Radius();
    ctx->position = where * radius;
    double height = planet->GetParam(PlanetBody::HeightIndex)->GetDouble(ctx);
    // Over the sea the camera keeps its height above the water, not the sea bed.
    if (core.HasOcean())
        height = std::max(height, core.SeaLevel());
    height += 200.0;
    camera->SetPosition(where * (height + radius), ctx);
    camera->SetOrientation(Vec3d(0.01, 1.0, 0.0), Vec3d(1.0, 0.0, 0.0), ctx);
    camera->Invalidate();
    planet->SetCamera(camera, ctx);

    if (auto* material = dynamic_cast<Material*>(core.Create(MUIMaterial::ID)))
    {
        RenderObject::SetMaterial(planet, material);
        planet->SetDisplayColour(material->PreviewColour());
    }
    core.SetBUIYearTime(0.25f);
    core.SetRelativeRotationPosition(0.25f, false);
}
