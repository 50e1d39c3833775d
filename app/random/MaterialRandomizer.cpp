/*
 * Makes random material trees and varies existing ones. A new tree first gets its blends and then
 * a random colour texture and highlight for each component; altering keeps the tree's shape and
 * shifts the values its components already have. Textures are left to TextureRandomizer, which is
 * told about the parameter it works for through a ParameterTextureInfo. Components that are not
 * standard materials are passed over in both cases.
 */
#include "random/MaterialRandomizer.h"

#include <algorithm>

#include "VornCore/Core.h"
#include "VornCore/CoreRandom.h"
#include "VornCore/Function.h"
#include "VornCore/MUIMaterial.h"
#include "VornCore/MUITexture.h"
#include "VornCore/MaterialBlends.h"
#include "VornCore/Param.h"
#include "VornCore/StandardMaterial.h"
#include "random/ParameterTextureInfo.h"
#include "random/RandomSpread.h"
#include "random/TextureRandomizer.h"
#include "services/CoreAccess.h"

namespace
{
// Besides the id, the parameter count is checked, so that SpecularPowerIndex is a valid index for
// the callers.
bool IsStandard(const ParamObj* component)
{
    return component != nullptr && component->ObjectID() == StandardMaterial::ID &&
           component->NumParams() > StandardMaterial::SpecularPowerIndex;
}

bool IsColourType(PTYPE type) { return type == PT_COLOR || type == PT_COLORA; }

// The limits are cumulative: for r spread evenly over 0 to 1, no blend and one blend have 40%
// each, two have 15% and three 5%. An r of 0.85 gives two.
int PickBlendCount(double r)
{
    if (r < 0.4)
        return 0;
    if (r < 0.8)
        return 1;
    if (r < 0.95)
        return 2;
    return 3;
}

// Cumulative limits again: 30% Average, 30% Slope and the remaining 40% Procedural.
unsigned PickBlendType(double r)
{
    if (r < 0.3)
        return MaterialBlendType::Average;
    if (r < 0.6)
        return MaterialBlendType::Slope;
    return MaterialBlendType::Procedural;
}
} // namespace

MaterialRandomizer::MaterialRandomizer(const MaterialUseInfo& use) : use(use) {}

MaterialRandomizer::~MaterialRandomizer() = default;

// Returns null without a core, or when the core does not deliver a MUIMaterial.
MUIMaterial* MaterialRandomizer::MakeRandomMaterial()
{
    if (globalCore == nullptr)
        return nullptr;
    auto* tree = dynamic_cast<MUIMaterial*>(globalCore->Create(MUIMaterial::ID));
    if (tree == nullptr)
        return nullptr;
    int blends = PickBlendCount(vorndrand48());
    // Simple mode replaces the count with a second draw, so such a tree has one blend at most.
    if (RandomizerSimpleMode())
        blends = vorndrand48() < 0.5 ? 0 : 1;
    for (int i = 0; i < blends; ++i)
        AddRandomBlend(tree);
    // Counted only now, after the blends are in, so that the components they brought along are
    // randomized too.
    for (int k = 0; k < tree->GetNumMats(); ++k)
        RandomizeComponent(tree->GetMaterial(k));
    return tree;
}

void MaterialRandomizer::AddRandomBlend(MUIMaterial* tree)
{
    if (tree == nullptr)
        return;
    const unsigned type = PickBlendType(vorndrand48());
    // Only a procedural blend has a function tree to fill; the other types are finished once
    // added.
    if (!tree->AddBlend(type) || type != MaterialBlendType::Procedural)
        return;
    // The blend just added is the last one.
    auto* blend = dynamic_cast<ProceduralMatBlend*>(tree->GetBlend(tree->GetNumBlends() - 1));
    if (blend == nullptr || blend->GetTree() == nullptr)
        return;
    Function* mixer = blend->GetBlendFunction();
    // The texture info describes the mixer's first parameter, or gets null when the blend has no
    // mixer function.
    const ParameterTextureInfo info(mixer != nullptr ? mixer->GetParam(0) : nullptr);
    TextureRandomizer(info).RandomizeDriverLeaf(blend->GetTree(), true);
}

void MaterialRandomizer::RandomizeComponent(ParamObj* component)
{
    if (!IsStandard(component))
        return;
    FunContext* base = BaseContext();
    Param* colour = component->GetParam(StandardMaterial::ColourIndex);
    ParameterTextureInfo info(colour);
    info.SetOnPlanetBody(use.IsOnPlanetBody());
    // Without a new texture the colour keeps the function it had.
    if (MUITexture* texture = TextureRandomizer(info).MakeRandomTexture(1))
        colour->SetFunction(texture);

    // One value for all three channels gives a grey highlight; the clamp holds it within 0 to 1
    // whatever the spread returns.
    const double grey = std::clamp(RandomSpread(5, 0.0, 1.0), 0.0, 1.0);
    component->GetParam(StandardMaterial::SpecularColourIndex)->Set(Color(grey, grey, grey), base);
    // Bounded below only: a negative draw becomes 0, a large one stays.
    const double power = std::max(RandomSpread(5, 50.0, 100.0), 0.0);
    component->GetParam(StandardMaterial::SpecularPowerIndex)->Set(power, base);
    component->Update(-1, base);
}

// Varies the components alone; blends are neither added, removed nor changed here.
void MaterialRandomizer::AlterMaterial(MUIMaterial* tree)
{
    if (tree == nullptr)
        return;
    for (int k = 0; k < tree->GetNumMats(); ++k)
        AlterComponent(tree->GetMaterial(k));
}

void MaterialRandomizer::AlterComponent(ParamObj* component)
{
    if (!IsStandard(component))
        return;
    FunContext* base = BaseContext();
    Param* colour = component->GetParam(StandardMaterial::ColourIndex);
    Function* driver = colour->GetFunction();
    // Only a colour already driven by a MUITexture is altered. Any other driver, or none, stays as
    // it is, whereas RandomizeComponent would put in a new texture.
    if (driver != nullptr && driver->ObjectID() == MUITexture::ID && IsColourType(colour->Type()))
    {
        ParameterTextureInfo info(colour);
        info.SetOnPlanetBody(use.IsOnPlanetBody());
        TextureRandomizer(info).AlterTexture(dynamic_cast<MUITexture*>(driver));
    }

    // One offset for all three channels: the highlight gets lighter or darker, not another hue.
    Param* specular = component->GetParam(StandardMaterial::SpecularColourIndex);
    Color shade = specular->GetColor(base);
    const double offset = RandomSpread(5, 0.0, 1.0);
    // Each channel is clamped by itself: with an offset of 0.3, channels of 0.9 and 0.5 become 1.0
    // and 0.8.
    for (int i = 0; i < 3; ++i)
        shade[i] = std::clamp(shade[i] + offset, 0.0, 1.0);
    specular->Set(shade, base);

    Param* power = component->GetParam(StandardMaterial::SpecularPowerIndex);
    // The draw is added to the present power, not put in its place, and the sum stops at 0: a
    // power of 20 with a draw of -50 gives 0.
    power->Set(std::max(power->GetDouble(base) + RandomSpread(5, 0.0, 500.0), 0.0), base);
    // Called once, after all parameters have their new values.
    component->Update(-1, base);
}
