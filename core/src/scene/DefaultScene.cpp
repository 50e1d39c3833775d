#include "VornCore/DefaultScene.h"

#include <cmath>

#include "SurfacePosition.h"
#include "VornCore/Camera.h"
#include "VornCore/Core.h"
#include "VornCore/Environment.h"
#include "VornCore/Function.h"
#include "VornCore/GradientNoise.h"
#include "VornCore/Material.h"
#include "VornCore/LeafFunctions.h"
#include "VornCore/MUIMaterial.h"
#include "VornCore/MUITexture.h"
#include "VornCore/MaterialBlends.h"
#include "VornCore/StandardMaterial.h"
#include "VornCore/TextureLeaf.h"
#include "VornUtil/Gradient.h"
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
Material* MakeLeaf(Core& core, const char* name, const Color& colour, FunContext* ctx)
{
    auto* leaf = dynamic_cast<Material*>(core.Create(StandardMaterial::ID));
    if (leaf == nullptr)
        return nullptr;
    leaf->SetName(name);
    leaf->GetParam(StandardMaterial::ColourIndex)->Set(colour, ctx);
    leaf->Update(-1, ctx);
    return leaf;
}

// A band blend whose input B takes over above `from` and is whole at `to`
// (the band reaches far beyond anything the measure gives).
void SetRise(SimpleMatBlend* blend, double from, double to, double ceiling, FunContext* ctx)
{
    Function* f = blend != nullptr ? blend->GetBlendFunction() : nullptr;
    if (f == nullptr || f->NumParams() < 5)
        return;
    f->GetParam(2)->Set(to, ctx);
    f->GetParam(3)->Set(ceiling, ctx);
    f->GetParam(4)->Set((to - from) / (ceiling - to), ctx);
    f->Update(-1, ctx);
}

// Grass with patches of darker growth: a colour texture of one procedural
// leaf whose fractal runs through a grass-to-forest gradient.
void TextureMeadows(Core& core, Material& grass, FunContext* ctx)
{
    auto* texture = dynamic_cast<MUITexture*>(core.Create(MUITexture::ID));
    if (texture == nullptr)
        return;
    texture->SetName("Meadows");
    texture->SetIsColor(true);
    texture->AddFirstTexture();
    auto* leaf = dynamic_cast<MUITextureLeaf*>(texture->GetLeaf(0));
    ParamObj* output = leaf != nullptr ? leaf->GetOutputControl() : nullptr;
    Gradient* ramp = output != nullptr ? output->GetGradient(0) : nullptr;
    if (ramp == nullptr || ramp->GetSortedPoints().size() < 2)
    {
        core.Delete(texture);
        return;
    }
    leaf->SetName("Meadow Patches");
    leaf->SetIsColor(true);
    leaf->SetFractal(DriverFractal::ID);
    if (Function* fractal = leaf->GetFractal())
    {
        SetNamed(*fractal, "Size", 9000.0, ctx);
        fractal->Update(-1, ctx);
    }
    ramp->GetSortedPoints().front()->colour = Color(0.33, 0.48, 0.18);
    ramp->GetSortedPoints().back()->colour = Color(0.17, 0.31, 0.12);
    output->Update(-1, ctx);
    texture->RebuildTree();
    grass.GetParam(StandardMaterial::ColourIndex)->SetFunction(texture);
}

// The land: bare rock where the ground is steep; elsewhere a beach at the
// water's edge, grass above it and snow on the high ground.
//   blend 0 = (rock, blend 1) by slope: gentle ground takes blend 1
//   blend 1 = (sand, blend 2) by altitude: above the beach, blend 2
//   blend 2 = (grass, snow) by altitude: snow above the snow line
MUIMaterial* MakeLand(Core& core, FunContext* ctx)
{
    auto* land = dynamic_cast<MUIMaterial*>(core.Create(MUIMaterial::ID));
    if (land == nullptr)
        return nullptr;
    land->SetName("Land");
    Material* rock = MakeLeaf(core, "Rock", Color(0.42, 0.40, 0.37), ctx);
    Material* sand = MakeLeaf(core, "Beach", Color(0.76, 0.70, 0.50), ctx);
    Material* grass = MakeLeaf(core, "Grass", Color(0.30, 0.45, 0.17), ctx);
    Material* snow = MakeLeaf(core, "Snow", Color(0.94, 0.95, 0.98), ctx);
    if (land->GetMaterial(0) != nullptr)
        core.Delete(land->GetMaterial(0));
    land->SetMaterial(0, rock);
    const bool blended = land->AddBlend(MaterialBlendType::Slope) && land->AddBlend(MaterialBlendType::Altitude) &&
                         land->AddBlend(MaterialBlendType::Altitude);
    if (!blended)
        return land;
    // AddBlend gave each new slot a fresh leaf; ours take their places.
    Material* const leaves[] = {rock, sand, grass, snow};
    for (int k = 1; k < MUIMaterial::MaxLeaves; ++k)
    {
        Material* made = land->GetMaterial(k);
        land->SetMaterial(k, leaves[k]);
        if (made != nullptr && made != leaves[k])
            core.Delete(made);
    }
    // Slope 0 is flat: gentle up to 0.14, rock from 0.30.
    if (Function* slope = land->GetBlend(0)->GetBlendFunction(); slope != nullptr && slope->NumParams() >= 5)
    {
        slope->GetParam(2)->Set(0.0, ctx);
        slope->GetParam(3)->Set(0.14, ctx);
        slope->GetParam(4)->Set(1.0, ctx);
        slope->Update(-1, ctx);
    }
    constexpr double Ceiling = 100000.0;
    SetRise(land->GetBlend(1), DefaultSeaLevel + 1.0, DefaultSeaLevel + 12.0, Ceiling, ctx);
    SetRise(land->GetBlend(2), DefaultSeaLevel + 2300.0, DefaultSeaLevel + 3000.0, Ceiling, ctx);
    if (grass != nullptr)
        TextureMeadows(core, *grass, ctx);
    return land;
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
    // The air: a world without an atmosphere has a black sky.
    core.Create(Atmosphere::ID);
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

    if (MUIMaterial* land = MakeLand(core, ctx))
    {
        RenderObject::SetMaterial(planet, land);
        planet->SetDisplayColour(land->PreviewColour());
    }
    core.SetBUIYearTime(0.25f);
    core.SetRelativeRotationPosition(0.25f, false);
}
