/*
 * Builds a random texture tree and rolls the settings of its leaves. Blends are added first and
 * the leaves rolled afterwards, so that leaves the blends bring are covered too; the driver leaf
 * of a procedural blend is rolled on the spot instead. For a leaf's main fractal, the types of
 * fractal and basis are settled before its values, because the factor tables are looked up by
 * both, and Update follows once the values are written. Missing objects and parameters are
 * skipped.
 */
#include "random/TextureRandomizer.h"

#include <cmath>

#include "VornCore/Core.h"
#include "VornCore/CoreRandom.h"
#include "VornCore/Curve.h"
#include "VornCore/CurveHolder.h"
#include "VornCore/MUITexture.h"
#include "VornCore/Param.h"
#include "VornCore/TextureBlends.h"
#include "VornCore/TextureLeaf.h"
#include "VornUtil/ExtremeHelper.h"
#include "VornUtil/Gradient.h"
#include "random/FractalTables.h"
#include "random/RandomBasis.h"
#include "random/RandomGradient.h"
#include "random/RandomSpread.h"
#include "services/CoreAccess.h"

namespace
{
constexpr unsigned TextureTreeId = 0x18;
constexpr unsigned OutputControlId = 23;
constexpr unsigned DriverFractalId = 1;
// The core takes 9 and 10 as the names of its altitude and slope coordinates.
constexpr unsigned AltitudeCoordinatesName = 9;
constexpr unsigned SlopeCoordinatesName = 10;
// A fractal that a leaf without one gets first, so that the bases chosen for
// it are carried over to the randomly typed fractal that replaces it.
constexpr unsigned StandInFractalId = 0x180001;

enum BlendType : unsigned
{
    Blend = 8,
    Slope = 10,
    Average = 30,
    Subtract = 0x10004,
    Minimum = 0x10009,
    Maximum = 0x1000A
};

ParamObj* OutputControlOf(MUITextureLeaf& leaf)
{
    // A control of another type counts as none, so callers get either null or the one type whose
    // gradient and curve they use.
    ParamObj* control = leaf.GetOutputControl();
    return control != nullptr && control->ObjectID() == OutputControlId ? control : nullptr;
}

int BlendCount(int blendHint)
{
    int count = 0;
    // A hint of 1 to 4 fixes the count at 0 to 3, so 3 means two blends; other hints leave it to
    // chance.
    if (blendHint >= 1 && blendHint <= 4)
        count = blendHint - 1;
    else
    {
        const double r = vorndrand48();
        // The chances of 0, 1, 2 and 3 blends are 0.3, 0.5, 0.15 and 0.05, so r = 0.9 gives 2.
        count = r < 0.3 ? 0 : r < 0.8 ? 1 : r < 0.95 ? 2 : 3;
    }
    // Simple mode overrides even an explicit hint, and without a valid hint it uses up a second
    // number, which shifts the draws that follow.
    if (RandomizerSimpleMode())
        count = vorndrand48() < 0.5 ? 0 : 1;
    return count;
}

unsigned PlainBlendType()
{
    // The chances are 0.5 for Blend, 0.2 for Average, 0.125 each for Maximum and Minimum and 0.05
    // for Subtract.
    const double r = vorndrand48();
    if (r < 0.5)
        return Blend;
    if (r < 0.7)
        return Average;
    if (r < 0.825)
        return Maximum;
    if (r < 0.95)
        return Minimum;
    return Subtract;
}

// A new procedural blend has nothing driving it yet; it gets a leaf of its
// own, as a material's procedural blend does, so there is a leaf to roll.
MUITextureLeaf* DriverLeafOf(ProceduralTexBlend& blend)
{
    if (blend.GetTree() == nullptr)
    {
        auto* leaf = new MUITextureLeaf();
        MUITextureFunction::PlaceNewLeaf(leaf);
        blend.SetTree(leaf);
    }
    return blend.GetTree();
}
} // namespace

TextureRandomizer::TextureRandomizer(const ParameterTextureInfo& i) : info(i) {}

TextureRandomizer::~TextureRandomizer() = default;

double TextureRandomizer::Read(const ParamObj* obj, int index)
{
    // A missing parameter reads as 0, which callers cannot tell from a stored 0.
    const Param* p = obj != nullptr ? obj->GetParam(index) : nullptr;
    return p != nullptr ? p->GetDouble(BaseContext()) : 0.0;
}

void TextureRandomizer::Write(ParamObj* obj, int index, double value)
{
    // The caller has worked out the value by now, so its random draws are spent even when there is
    // no parameter to take it.
    if (Param* p = obj != nullptr ? obj->GetParam(index) : nullptr)
        p->Set(value, BaseContext());
}

MUITexture* TextureRandomizer::MakeRandomTexture(int blendHint)
{
    auto* tree = globalCore != nullptr ? dynamic_cast<MUITexture*>(globalCore->Create(TextureTreeId)) : nullptr;
    if (tree == nullptr)
        return nullptr;
    tree->SetIsColor(info.IsColour());
    tree->AddFirstTexture();
    const int blends = BlendCount(blendHint);
    for (int i = 0; i < blends; ++i)
        AddRandomBlend(tree);
    // Runs after the last blend is in place; an earlier pass would miss leaves added by later
    // blends.
    for (int k = 0; k < tree->GetNumLeafs(); ++k)
        RandomizeLeaf(dynamic_cast<MUITextureLeaf*>(tree->GetLeaf(k)));
    return tree;
}

void TextureRandomizer::AddRandomBlend(MUITexture* tree)
{
    if (tree == nullptr)
        return;
    unsigned type = 0;
    // The tests stop at the first failure, so the draw happens only for a texture on the planet
    // body that is not its height. There Slope has a chance of 0.5 and Blend is left with 0.25.
    if (!info.IsPlanetHeight() && info.IsOnPlanetBody() && vorndrand48() < 0.5)
        type = Slope;
    if (type == 0)
        type = PlainBlendType();
    // Only a Blend has a driver leaf to roll, so the other types are finished once added.
    if (!tree->AddBlend(type) || type != Blend)
        return;
    if (auto* procedural = dynamic_cast<ProceduralTexBlend*>(tree->GetBlend(tree->GetNumBlends() - 1)))
        RandomizeDriverLeaf(DriverLeafOf(*procedural), false);
}

void TextureRandomizer::RandomizeLeaf(MUITextureLeaf* leaf)
{
    if (leaf == nullptr)
        return;
    const bool simple = RandomizerSimpleMode();
    // Half of the colour leaves follow the slope and carry no fractal. Other parameters draw
    // nothing here and always get one.
    const bool plain = info.IsColour() && vorndrand48() > 0.5;
    if (plain)
    {
        leaf->ClearFractal();
        leaf->SetCoordinates(SlopeCoordinatesName);
    }
    else
    {
        // In full mode a terrain-height leaf has one chance in four of a distortion, which also
        // switches its bases to the narrower mode 4 table.
        const bool distorted = !simple && IsTerrainHeight() && vorndrand48() > 0.75;
        const int mode = simple ? 5 : distorted ? 4 : 0;
        if (leaf->GetFractal() == nullptr)
            leaf->SetFractal(StandInFractalId);
        ReplaceBasisFunctions(leaf->GetFractal(), mode);
        leaf->SetFractal(PickFractalType());
        // Fetched again, because SetFractal has replaced the fractal whose bases were rolled
        // above.
        if (Function* fractal = leaf->GetFractal())
        {
            const unsigned type = fractal->ObjectID();
            const Plugged* basis = fractal->GetSubPlug(0);
            const unsigned basisType = basis != nullptr ? basis->ObjectID() : 0;
            // With a factor of 0.5 and a scale of 60000 the middle size is 30000, and the draw
            // lies between 15000 and 45000.
            const double largest = FeatureSizeFactor(type, basisType) * GetRandomizeScale();
            Write(fractal, LargestFeatureParam, RandomSpread(3, largest, 0.5 * largest));
            if (IsTerrainHeight())
            {
                // The height follows the middle size, not the size just drawn, so the two vary
                // independently. A k of 1000 gives 925 to 1075.
                const double k = ResultScaleFactor(type, basisType) * largest;
                Write(fractal, ResultScaleParam, RandomSpread(3, k, 0.075 * k));
            }
            Write(fractal, OffsetParam, vorndrand48() * 1000.0);
            RandomizeRoughness(fractal);
            RandomizeZeroOffsetAndGain(fractal);
            if (simple)
                RaiseLacunarity(fractal);
            fractal->Update(-1, BaseContext());
        }
        // Has to follow the writes above, since the distortion is sized from the largest feature
        // size read back from this fractal.
        if (distorted)
            AddRandomDistortion(leaf);
    }
    if (!info.IsColour())
        return;
    ParamObj* control = OutputControlOf(*leaf);
    Gradient* gradient = control != nullptr ? control->GetGradient(0) : nullptr;
    CurveHolder* curves = control != nullptr ? control->GetCurve(0) : nullptr;
    // The gradient and the curves are changed together or not at all.
    if (gradient == nullptr || curves == nullptr)
        return;
    *gradient = MakeRandomGradient();
    // Fractal leaves get the input range -1 to 1. Slope leaves keep their range and have their
    // curve turned upside down instead.
    if (!plain)
        curves->SetInputRange(-1.0, 1.0);
    else if (Curve* curve = curves->GetCurve(1))
        curve->InvertVertical();
}

void TextureRandomizer::AddRandomDistortion(MUITextureLeaf* leaf)
{
    if (leaf == nullptr)
        return;
    leaf->SetDistortion(PickFractalType());
    Function* distortion = leaf->GetDistortion();
    if (distortion == nullptr)
        return;
    const double size = Read(leaf->GetFractal(), LargestFeatureParam);
    // Uniform, not a bell: a fractal size of 10000 gives anything from 2000 to 18000.
    const double largest = RandomSpread(1, size, 0.8 * size);
    Write(distortion, LargestFeatureParam, largest);
    double smallest = 0.0;
    // For a largest size of 10000, simple mode gives a smallest size between about 1515 and 3030,
    // while full mode gives one between 0 and about 4348. Both favour the upper end, because the
    // bell's middle subtracts nothing.
    if (RandomizerSimpleMode())
    {
        const double third = largest * 0.30303030303030304;
        smallest = third - std::fabs(RandomSpread(5, 0.0, 0.5 * third));
    }
    else
    {
        const double share = largest * 0.4347826086956522;
        smallest = share - std::fabs(RandomSpread(3, 0.0, share));
    }
    Write(distortion, SmallestFeatureParam, smallest);
    Write(distortion, ResultScaleParam, RandomSpread(1, largest, 0.8 * largest));
    RaiseLacunarity(distortion);
    // Nothing written above depends on the basis type, so here the bases may come after the
    // values.
    ReplaceBasisFunctions(distortion, 1);
    distortion->Update(-1, BaseContext());
}

void TextureRandomizer::RandomizeDriverLeaf(MUITextureLeaf* leaf, bool forMaterial)
{
    if (leaf == nullptr)
        return;
    // The type is fixed for drivers; only its size, its bases and, for materials, its coordinates
    // vary.
    leaf->SetFractal(DriverFractalId);
    Function* fractal = leaf->GetFractal();
    if (fractal == nullptr)
        return;
    const double scale = GetRandomizeScale();
    double size = 0.0;
    // A texture's driver uses the full scale. A material's does so half the time and otherwise
    // follows altitude at the reduced scale, where 13000 gives sizes from 6500 to 19500.
    if (!forMaterial)
        size = RandomSpread(2, scale, 0.5 * scale);
    else if (vorndrand48() > 0.5)
        size = RandomSpread(3, scale, 0.5 * scale);
    else
    {
        leaf->SetCoordinates(AltitudeCoordinatesName);
        const double reduced = GetReducedRandomizeScale();
        size = RandomSpread(3, reduced, 0.5 * reduced);
    }
    Write(fractal, 1, size);
    Write(fractal, 2, vorndrand48() * 1000.0);
    if (ParamObj* control = OutputControlOf(*leaf))
        if (CurveHolder* curves = control->GetCurve(0))
            curves->SetInputRange(-1.0, 1.0);
    ReplaceBasisFunctions(fractal, 3);
    fractal->Update(-1, BaseContext());
}

void TextureRandomizer::RandomizeRoughness(ParamObj* fractal)
{
    // The mean and spread are looked up by the pair of fractal and basis type, so without a basis
    // the roughness keeps its value.
    const Plugged* basis = fractal != nullptr ? fractal->GetSubPlug(0) : nullptr;
    if (basis == nullptr)
        return;
    const unsigned type = fractal->ObjectID();
    Write(fractal, RoughnessParam,
          RandomSpread(4, RoughnessMean(type, basis->ObjectID()), RoughnessSpread(type, basis->ObjectID())));
}

void TextureRandomizer::RandomizeZeroOffsetAndGain(ParamObj* fractal)
{
    if (fractal == nullptr || fractal->GetSubPlug(0) == nullptr || !HasZeroOffset(fractal->ObjectID()))
        return;
    Write(fractal, ZeroOffsetParam, RandomSpread(4, ZeroOffsetMean, ZeroOffsetSpread));
    // Nested on purpose of order: gain is reached only by types that passed the zero-offset test,
    // and its draw comes second.
    if (HasGain(fractal->ObjectID()))
        Write(fractal, GainParam, RandomSpread(4, GainMean, GainSpread));
}

void TextureRandomizer::RaiseLacunarity(ParamObj* fractal)
{
    // A negative index stands for a fractal type without this parameter, which is left alone.
    const int index = fractal != nullptr ? LacunarityParam(fractal->ObjectID()) : -1;
    if (index < 0)
        return;
    // Adds to the stored value, so each further call raises it again: 2 becomes 3. A parameter
    // that reads as 0 becomes 1, which the clamp lifts to 1.1.
    double lacunarity = Read(fractal, index) + 1.0;
    ExtremeHelper::ClampValue(1.1, 1e50, lacunarity);
    Write(fractal, index, lacunarity);
}
