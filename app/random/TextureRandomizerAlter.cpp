/*
 * Jitters the numbers of an existing texture in place. AlterTexture hands its leaves to AlterLeaf,
 * which passes the fractal and the distortion on and, for a colour parameter, also perturbs the
 * output gradient. Both function paths accept just the listed fractal types, read old values
 * through Read, store new ones through Write and call Update last, when the new numbers are in
 * place. The order of the random draws matters: adding, removing or swapping one changes what a
 * given seed produces.
 */
#include "random/TextureRandomizer.h"

#include <algorithm>

#include "VornCore/Core.h"
#include "VornCore/MUITexture.h"
#include "VornCore/TextureLeaf.h"
#include "VornUtil/ExtremeHelper.h"
#include "VornUtil/Gradient.h"
#include "random/FractalTables.h"
#include "random/RandomGradient.h"
#include "random/RandomSpread.h"

namespace
{
constexpr unsigned ColourOutputControlId = 23;
constexpr unsigned HeterofractalId = 0x180005;
// An upper limit far beyond normal sizes, so that clamping to 0..Huge in effect only keeps values
// from going negative.
constexpr double Huge = 1e50;

bool IsRandomizableFractal(const ParamObj* f)
{
    if (f == nullptr)
        return false;
    const auto& types = RandomizableFractalTypes();
    return std::find(types.begin(), types.end(), f->ObjectID()) != types.end();
}

// ClampValue changes its third argument in place, so the by-value parameter serves as the working
// copy and the caller's number stays as it was.
double Clamped(double value, double minimum, double maximum)
{
    ExtremeHelper::ClampValue(minimum, maximum, value);
    return value;
}

// Without a core the context is null, and the Update calls below receive that null.
FunContext* FractalUpdateContext() { return globalCore != nullptr ? globalCore->BaseFunContext() : nullptr; }
} // namespace

void TextureRandomizer::AlterTexture(MUITexture* tree)
{
    if (tree == nullptr)
        return;
    // A leaf of another class turns into null in the cast, which AlterLeaf skips.
    for (int k = 0; k < tree->GetNumLeafs(); ++k)
        AlterLeaf(dynamic_cast<MUITextureLeaf*>(tree->GetLeaf(k)));
}

void TextureRandomizer::AlterLeaf(MUITextureLeaf* leaf)
{
    if (leaf == nullptr || !leaf->IsStackLeaf())
        return;
    if (Function* fractal = leaf->GetFractal())
        AlterFractal(fractal);
    if (Function* distortion = leaf->GetDistortion())
        AlterDistortion(distortion);
    if (!info.IsColour())
        return;
    ParamObj* control = leaf->GetOutputControl();
    // The type is checked before gradient 0 is requested, so another kind of output control keeps
    // its values.
    if (control == nullptr || control->ObjectID() != ColourOutputControlId)
        return;
    if (Gradient* gradient = control->GetGradient(0))
        *gradient = PerturbGradient(*gradient);
}

void TextureRandomizer::AlterFractal(ParamObj* fractal)
{
    if (!IsRandomizableFractal(fractal))
        return;
    // The old size is both the starting point and the scale of the step: 1000 is moved with a
    // spread of 500, while 0 gets a spread of 0.
    const double largest = Read(fractal, LargestFeatureParam);
    Write(fractal, LargestFeatureParam, Clamped(largest + RandomSpread(4, 0.0, 0.5 * largest), 0.0, Huge));
    Write(fractal, OffsetParam, Read(fractal, OffsetParam) + RandomSpread(5, 0.0, 0.5));
    if (IsTerrainHeight())
    {
        const double scale = Read(fractal, ResultScaleParam);
        Write(fractal, ResultScaleParam, Clamped(scale + RandomSpread(4, 0.0, 0.5 * scale), 0.0, Huge));
    }
    AlterRoughness(fractal);
    AlterZeroOffsetAndGain(fractal);
    fractal->Update(-1, FractalUpdateContext());
}

void TextureRandomizer::AlterDistortion(ParamObj* distortion)
{
    if (!IsRandomizableFractal(distortion))
        return;
    const double old = Read(distortion, LargestFeatureParam);
    // The new size, not the old one, sets the limits and steps for the smallest feature and the
    // strength below, so it has to be settled first.
    const double largest = Clamped(old + RandomSpread(4, 0.0, 0.5 * old), 0.0, Huge);
    Write(distortion, LargestFeatureParam, largest);
    const double smallest = Read(distortion, SmallestFeatureParam);
    // The upper limit keeps the smallest feature from exceeding the largest: with a largest of
    // 100, a smallest of 95 and a draw of +10 it ends at 100.
    Write(distortion, SmallestFeatureParam, Clamped(smallest + RandomSpread(2, 0.0, 0.2 * largest), 0.0, largest));
    // A strength inside its band stays inside; one outside moves freely.
    const double low = 0.02 * largest;
    const double high = 0.2 * largest;
    const double scale = Read(distortion, ResultScaleParam);
    // Decided before the jitter, with both bounds exclusive. A new largest feature of 100 gives
    // the band 2 to 20, so a strength of 5 stays within it, while 50 is moved without a clamp.
    const bool inBand = scale > low && scale < high;
    double moved = scale + RandomSpread(2, 0.0, 0.2 * largest);
    if (inBand)
        moved = Clamped(moved, low, high);
    Write(distortion, ResultScaleParam, moved);
    distortion->Update(-1, FractalUpdateContext());
}

void TextureRandomizer::AlterRoughness(ParamObj* fractal)
{
    // The tabled mean and spread depend on the fractal and its basis together, so without a basis
    // there is no band to compare with.
    const Plugged* basis = fractal != nullptr ? fractal->GetSubPlug(0) : nullptr;
    if (basis == nullptr)
        return;
    const double mean = RoughnessMean(fractal->ObjectID(), basis->ObjectID());
    const double spread = RoughnessSpread(fractal->ObjectID(), basis->ObjectID());
    double roughness = Read(fractal, RoughnessParam);
    // Inside its band a roughness is the user's choice and stays.
    if (!ExtremeHelper::ClampValue(mean - spread, mean + spread, roughness))
        return;
    // The clamp above has already pulled the value to the nearest bound. With mean 0.5 and spread
    // 0.2, a stored 0.9 becomes 0.7, is jittered with a spread of 0.04 and is then held within 0.3
    // to 0.7.
    roughness += RandomSpread(5, 0.0, 0.2 * spread);
    Write(fractal, RoughnessParam, Clamped(roughness, mean - spread, mean + spread));
}

void TextureRandomizer::AlterZeroOffsetAndGain(ParamObj* fractal)
{
    if (fractal == nullptr || fractal->GetSubPlug(0) == nullptr || !HasZeroOffset(fractal->ObjectID()))
        return;
    // Values outside low..high are left as they are, and those inside cannot leave: a gain of 1.05
    // with a draw of +0.08 stops at 1.1.
    const auto jitter = [&](int index, double low, double high, double step) {
        const double value = Read(fractal, index);
        if (value < low || value > high)
            return;
        Write(fractal, index, Clamped(value + RandomSpread(4, 0.0, step), low, high));
    };
    jitter(ZeroOffsetParam, -0.3, 0.3, 0.06);
    if (fractal->ObjectID() != HeterofractalId)
        jitter(GainParam, 0.3, 1.1, 0.08);
}
