/*
 * Implements the nodes that texture graphs evaluate: a fractal driver, two-input blends, an
 * evaluator that turns a leaf or helper area into a mask, the output stage of a leaf, and
 * coordinate sources. A blend reads two inputs and asks the virtual Share for a weight, so its
 * subclasses differ mainly in how they find that weight; the block versions collect weights
 * through SIMDShare. Numbers from a value leaf leave OutputControl raw, and code that needs a 0 to
 * 1 weight passes them through OutputControl::AsShare, which applies the curve. Coordinate classes
 * compute one Vec3d, which the Eval overloads cut or pad to the requested type.
 */
#include "VornCore/LeafFunctions.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "TextureParams.h"
#include "VornCore/CurveHolder.h"
#include "VornCore/FunContext.h"
#include "VornCore/GradientNoise.h"
#include "VornCore/HelperObject.h"
#include "VornCore/Noise.h"
#include "VornCore/Param.h"
#include "VornCore/TextureLeaf.h"
#include "VornUtil/Gradient.h"

using TextureParams::Add;
using TextureParams::Clamp01;

namespace
{
// The fallback counts only when the parameter object is missing, so it can differ from the default
// a constructor sets: DriverFractal creates Size with 20000 but falls back to 1.
double ReadDouble(const ParamObj& owner, int i, FunContext* ctx, double fallback)
{
    const Param* p = owner.GetParam(i);
    return p ? p->GetDouble(ctx) : fallback;
}

template <class T>
T Mix(const T& a, const T& b, double s)
{
    return a + (b - a) * s;
}

// Curve and gradient travel in the object's record section, not in its own
// record, so copies made through the registry take them over here.
template <class T>
Plugged* CloneWithCurves(T& original, Plugged* made)
{
    // A null copy, or one of another type, is handed back untouched.
    auto* copy = dynamic_cast<T*>(made);
    if (!copy)
        return made;
    // Assigning through the pointers leaves the copy with holder objects of its own. Stopping at
    // the smaller count keeps the index valid on both sides.
    for (int i = 0; i < original.NumCurves() && i < copy->NumCurves(); ++i)
        *copy->GetCurve(i) = *original.GetCurve(i);
    for (int i = 0; i < original.NumGradients() && i < copy->NumGradients(); ++i)
        *copy->GetGradient(i) = *original.GetGradient(i);
    return copy;
}
} // namespace

// ---- driver fractal

DriverFractal::DriverFractal()
{
    SetName(TypeName());
    SetUsageFlags(UsageBits::Fractal | UsageBits::Distortion);
    SetNumParams(4);
    Add<Vec3d>(*this, 0, "Position", Vec3d(0.0, 0.0, 0.0));
    Add<double>(*this, 1, "Size", 20000.0);
    Add<Vec3d>(*this, 2, "Offset", Vec3d(0.0, 0.0, 0.0));
    Add<int>(*this, 3, "Octaves", 6);
    SetNumSubPlugs(1);
    SetSubPlugName(0, "Basis Function");
    // A new fractal starts with a basis in place; once the slot is emptied, Eval answers 0.
    SetSubPlug(0, new GradientNoise());
}

unsigned DriverFractal::ObjectID() const { return ID; }
std::string DriverFractal::TypeName() const { return "Driver Fractal"; }
std::string DriverFractal::Category() const { return "Fractals"; }
int DriverFractal::SubPlugCreate(int slot) const { return slot == 0 ? 1 : 0; }

void DriverFractal::SubPlugType(int slot, std::vector<OTYPEFamilyPair>& accepted) const
{
    if (slot == 0)
        accepted.push_back({OT_BASIS, 0});
}

int DriverFractal::SetSubPlug(int slot, Plugged* obj)
{
    // Null passes, so the slot can be cleared. The refusal of other types is what allows Eval to
    // use an unchecked cast.
    return obj && !dynamic_cast<Noise*>(obj) ? 0 : Function::SetSubPlug(slot, obj);
}

void DriverFractal::Eval(double& result, FunContext* ctx)
{
    // Set first so that the early returns for a missing basis or an unusable size leave a defined
    // value.
    result = 0.0;
    // SetSubPlug admits only a basis.
    const auto* basis = static_cast<const Noise*>(GetSubPlug(0));
    if (!basis)
        return;
    // At least one octave always runs, which keeps norm above zero for the final division.
    const int octaves = std::clamp(GetParam(3) ? GetParam(3)->GetInt(ctx) : 6, 1, 16);
    const double size = ReadDouble(*this, 1, ctx, 1.0);
    // The negated comparison catches NaN as well as zero, and isfinite catches the infinities,
    // before 1 / size is taken. A negative size passes and mirrors the scaled position.
    if (!(std::fabs(size) > 0.0) || !std::isfinite(size))
        return;
    const Vec3d offset = GetParam(2) ? GetParam(2)->GetVec3d(ctx) : Vec3d(0.0, 0.0, 0.0);
    // The context's own position is used only when the parameter object is missing; otherwise the
    // parameter supplies the point, for example from a coordinates function that drives it.
    const Vec3d position = GetParam(0) ? GetParam(0)->GetVec3d(ctx) : ctx->position;
    Vec3d p = position * (1.0 / size) + offset;
    double amplitude = 1.0;
    double sum = 0.0;
    double norm = 0.0;
    // Each octave doubles the frequency and halves the weight. Three octaves weigh 1, 0.5 and
    // 0.25, and dividing by their norm of 1.75 keeps the sum within the range of the basis.
    // Without the fixed shift, a point at the origin would sample the same basis position in each
    // octave.
    for (int o = 0; o < octaves; ++o)
    {
        sum += amplitude * basis->Value3D(p, ctx);
        norm += amplitude;
        amplitude *= 0.5;
        p = p * 2.0 + Vec3d(0.37, 0.71, 0.13);
    }
    result = TextureParams::Finite(sum / norm);
}

// ---- leaf-mask input

LeafMaskInput::LeafMaskInput()
{
    SetName(TypeName());
    SetNumParams(1);
    Add<double>(*this, 0, "Strength", 1.0);
}

unsigned LeafMaskInput::ObjectID() const { return ID; }
std::string LeafMaskInput::TypeName() const { return "Mask Strength"; }
std::string LeafMaskInput::Category() const { return "Textures"; }
void LeafMaskInput::Eval(double& result, FunContext* ctx) { result = ReadDouble(*this, 0, ctx, 1.0); }

// ---- blends by a share

ShareBlendFunction::ShareBlendFunction()
{
    SetName(TypeName());
    SetNumParams(5);
    Add<double>(*this, 0, "Input A", 0.0);
    Add<double>(*this, 1, "Input B", 0.0);
    Add<double>(*this, 2, "Low", 0.0);
    Add<double>(*this, 3, "High", 1.0);
    Add<double>(*this, 4, "Share", 0.5);
}

std::string ShareBlendFunction::Category() const { return "Textures"; }

double ShareBlendFunction::Ramp(double x, FunContext* ctx)
{
    const double low = ReadDouble(*this, 2, ctx, 0.0);
    const double high = ReadDouble(*this, 3, ctx, 1.0);
    if (!(high > low))
        return x >= low ? 1.0 : 0.0;
    return Clamp01((x - low) / (high - low));
}

double ShareBlendFunction::Share(FunContext* ctx) { return Ramp(ReadDouble(*this, 4, ctx, 0.0), ctx); }

// Samples with evaluate at zero keep what the caller put in the array, so callers fill it
// beforehand. Share is virtual, so a subclass that overrides only Share gets matching block
// weights without further code.
void ShareBlendFunction::SIMDShare(double* shares, FunContext* block, int nx, int ny)
{
    for (int k = 0; k < nx * ny; ++k)
        if (block[k].evaluate != 0)
            shares[k] = Share(&block[k]);
}

// Inputs 0 and 1 are replaced by a parameter of the requested type, because a blend can carry
// numbers, vectors or colours. The settings behind them are created only when missing, so existing
// values survive.
void ShareBlendFunction::CreateDefaultParameter(int index, PTYPE type)
{
    if (index < 0 || index > 1)
    {
        if (index < NumParams() && !GetParam(index))
            SetParam(index, NewDefaultParameter(this, type, 1, index == 4 ? "Share" : "Setting"));
        return;
    }
    SetParam(index, NewDefaultParameter(this, type, 1, index == 0 ? "Input A" : "Input B"));
}

int ShareBlendFunction::Load(VornInputStream& in)
{
    // The constructor's default inputs are removed before reading. Otherwise they would still be
    // there after a stream that lacks them, and the check below could not notice the gap.
    DeleteParam(0);
    DeleteParam(1);
    if (!Function::Load(in))
        return 0;
    if (!GetParam(0) || !GetParam(1))
    {
        loadError = "the blend's inputs are missing";
        return 0;
    }
    return 1;
}

#define VORN_SHARE_EVAL(T, Getter)                                                      \
    void ShareBlendFunction::Eval(T& result, FunContext* ctx)                          \
    {                                                                                  \
        const T a = GetParam(0) ? GetParam(0)->Getter(ctx) : T();                      \
        const T b = GetParam(1) ? GetParam(1)->Getter(ctx) : T();                      \
        result = Mix(a, b, Share(ctx));                                                \
    }
VORN_SHARE_EVAL(Vec4d, GetVec4d)
VORN_SHARE_EVAL(Vec3d, GetVec3d)
VORN_SHARE_EVAL(Vec2d, GetVec2d)
VORN_SHARE_EVAL(double, GetDouble)
#undef VORN_SHARE_EVAL

void ShareBlendFunction::Eval(Color& result, FunContext* ctx)
{
    const Color a = GetParam(0) ? GetParam(0)->GetColor(ctx) : Color(0.0, 0.0, 0.0);
    const Color b = GetParam(1) ? GetParam(1)->GetColor(ctx) : Color(0.0, 0.0, 0.0);
    const double s = Share(ctx);
    result = a + (b - a) * s;
}

void ShareBlendFunction::Eval(ColorA& result, FunContext* ctx)
{
    const ColorA a = GetParam(0) ? GetParam(0)->GetColorA(ctx) : ColorA();
    const ColorA b = GetParam(1) ? GetParam(1)->GetColorA(ctx) : ColorA();
    const double s = Share(ctx);
    // Alpha is blended by the same weight as the colour channels.
    result = ColorA(a.r + (b.r - a.r) * s, a.g + (b.g - a.g) * s, a.b + (b.b - a.b) * s, a.a + (b.a - a.a) * s);
}

// The results array doubles as the buffer for input A, and only B needs storage of its own. The
// final loop therefore has to read results[k] before overwriting it.
void ShareBlendFunction::SIMDEval(Color* results, FunContext* block, int nx, int ny)
{
    const int n = nx * ny;
    std::vector<Color> b(static_cast<std::size_t>(n), Color(0.0, 0.0, 0.0));
    if (GetParam(0))
        GetParam(0)->SIMDGetColor(results, block, nx, ny);
    else
        std::fill(results, results + n, Color(0.0, 0.0, 0.0));
    if (GetParam(1))
        GetParam(1)->SIMDGetColor(b.data(), block, nx, ny);
    std::vector<double> shares(static_cast<std::size_t>(n), 0.0);
    SIMDShare(shares.data(), block, nx, ny);
    // Skipped samples are forced to black, whatever the inputs left in the buffers.
    for (int k = 0; k < n; ++k)
        results[k] = block[k].evaluate ? results[k] + (b[k] - results[k]) * shares[k] : Color(0.0, 0.0, 0.0);
}

// Follows the same scheme as the colour version, with 0 for a missing input and for skipped
// samples.
void ShareBlendFunction::SIMDEval(double* results, FunContext* block, int nx, int ny)
{
    const int n = nx * ny;
    std::vector<double> b(static_cast<std::size_t>(n), 0.0);
    if (GetParam(0))
        GetParam(0)->SIMDGetDouble(results, block, nx, ny);
    else
        std::fill(results, results + n, 0.0);
    if (GetParam(1))
        GetParam(1)->SIMDGetDouble(b.data(), block, nx, ny);
    std::vector<double> shares(static_cast<std::size_t>(n), 0.0);
    SIMDShare(shares.data(), block, nx, ny);
    for (int k = 0; k < n; ++k)
        results[k] = block[k].evaluate ? results[k] + (b[k] - results[k]) * shares[k] : 0.0;
}

// The base names itself before the subclass is there to give its own name.
LeafMaskBlend::LeafMaskBlend() { SetName(TypeName()); }
unsigned LeafMaskBlend::ObjectID() const { return ID; }
std::string LeafMaskBlend::TypeName() const { return "Leaf Mask"; }

ProceduralBlendFunction::ProceduralBlendFunction() { SetName(TypeName()); }
unsigned ProceduralBlendFunction::ObjectID() const { return ID; }
std::string ProceduralBlendFunction::TypeName() const { return "Blend"; }

// The parameter may be driven by a leaf or output control that delivers raw values, so AsShare
// converts the number to a weight before Low and High are applied. Without the parameter the ramp
// receives 0, as in the base class.
double ProceduralBlendFunction::Share(FunContext* ctx)
{
    const Param* p = GetParam(4);
    if (!p)
        return Ramp(0.0, ctx);
    return Ramp(OutputControl::AsShare(p->GetFunction(), p->GetDouble(ctx)), ctx);
}

// Has to give the same weights as Share. The parameter is read for the whole block in one call,
// then the active samples are converted in place.
void ProceduralBlendFunction::SIMDShare(double* shares, FunContext* block, int nx, int ny)
{
    const Param* p = GetParam(4);
    if (!p)
    {
        ShareBlendFunction::SIMDShare(shares, block, nx, ny);
        return;
    }
    p->SIMDGetDouble(shares, block, nx, ny);
    for (int k = 0; k < nx * ny; ++k)
        if (block[k].evaluate != 0)
            shares[k] = Ramp(OutputControl::AsShare(p->GetFunction(), shares[k]), &block[k]);
}

AverageBlendFunction::AverageBlendFunction() { SetName(TypeName()); }
unsigned AverageBlendFunction::ObjectID() const { return ID; }
std::string AverageBlendFunction::TypeName() const { return "Average"; }
// The constant bypasses Ramp, so Low, High and the Share parameter have no effect here. The
// inherited SIMDShare picks it up through the virtual call.
double AverageBlendFunction::Share(FunContext*) { return 0.5; }

// ---- band blends

BandBlendFunction::BandBlendFunction(double low, double high) : curve(std::make_unique<CurveHolder>(1, "Blend Curve"))
{
    // The base constructor has already created the five parameters, so they can be adjusted here.
    // Parameter 4 changes its role: it holds the relative width of the fade instead of a weight.
    GetParam(2)->Set(low, nullptr);
    GetParam(3)->Set(high, nullptr);
    GetParam(4)->SetName("Softness");
    GetParam(4)->Set(0.2, nullptr);
}

BandBlendFunction::~BandBlendFunction() = default;

double BandBlendFunction::Share(FunContext* ctx)
{
    const double low = ReadDouble(*this, 2, ctx, 0.0);
    const double high = ReadDouble(*this, 3, ctx, 1.0);
    // Softness is a fraction of the band's width. With edges 0 and 1000 and softness 0.2 the fade
    // is 200 wide, so the rise runs from -200 to 0 and the fall from 1000 to 1200. The fabs keeps
    // the width from going negative when the edges are swapped.
    const double soft = std::fabs(high - low) * Clamp01(ReadDouble(*this, 4, ctx, 0.0));
    const double m = Measure(ctx);
    // The band is fully B inside; softness fades it out beyond both edges.
    const double rise = TextureParams::SmoothStep(low - soft, low, m);
    const double fall = 1.0 - TextureParams::SmoothStep(high, high + soft, m);
    // The product is 1 only where both the rise and the fall are. The inner clamp keeps the
    // curve's input in 0..1, and the outer one does the same for its answer.
    return Clamp01(curve->EvalGrey(Clamp01(rise * fall)));
}

int BandBlendFunction::NumCurves() const { return 1; }
CurveHolder* BandBlendFunction::GetCurve(int i) const { return i == 0 ? curve.get() : nullptr; }

AltitudeBlendFunction::AltitudeBlendFunction() : BandBlendFunction(0.0, 1000.0) { SetName(TypeName()); }
unsigned AltitudeBlendFunction::ObjectID() const { return ID; }
std::string AltitudeBlendFunction::TypeName() const { return "Altitude"; }
double AltitudeBlendFunction::Measure(const FunContext* ctx) const { return ctx->altitude; }

SlopeBlendFunction::SlopeBlendFunction() : BandBlendFunction(0.3, 1.0) { SetName(TypeName()); }
unsigned SlopeBlendFunction::ObjectID() const { return ID; }
std::string SlopeBlendFunction::TypeName() const { return "Slope"; }

double SlopeBlendFunction::Measure(const FunContext* ctx) const
{
    // With unit normals this is one minus the cosine of the tilt: level ground gives 0, a 60
    // degree slope 0.5 and a vertical wall 1. Overhangs have a negative dot product and are
    // clamped to 1 as well.
    return 1.0 - std::clamp(DotProd(ctx->normal, ctx->verticalNormal), 0.0, 1.0);
}

// ---- leaf evaluator

LeafEvaluator::LeafEvaluator()
{
    SetName(TypeName());
    SetNumParams(1);
    Add<double>(*this, 0, "Strength", 1.0);
    SetNumSubPlugs(1);
    SetSubPlugName(0, "Leaf");
}

unsigned LeafEvaluator::ObjectID() const { return ID; }
std::string LeafEvaluator::TypeName() const { return "Leaf Evaluator"; }
std::string LeafEvaluator::Category() const { return "Textures"; }

int LeafEvaluator::SubPlugCreate(int) const { return 0; }

void LeafEvaluator::SubPlugType(int slot, std::vector<OTYPEFamilyPair>& accepted) const
{
    if (slot == 0)
    {
        accepted.push_back({OT_FUNCTION, 0});
        accepted.push_back({OT_HELPER, 0});
    }
}

int LeafEvaluator::SetSubPlug(int slot, Plugged* obj)
{
    // The slot takes two unrelated kinds of object, a texture leaf or a helper area, and Eval has
    // to tell them apart with checked casts in turn.
    const bool leaf = dynamic_cast<MUITextureFunction*>(obj) || dynamic_cast<HelperObject*>(obj);
    return obj && !leaf ? 0 : Function::SetSubPlug(slot, obj);
}

// A helper area answers with its mask at the sample position, a colour leaf with its luminance,
// and a value leaf with its number as a share. The strength scales the outcome before the clamp,
// so strength 2 turns 0.4 into 0.8 and 0.7 into 1. An empty slot gives 0.
void LeafEvaluator::Eval(double& result, FunContext* ctx)
{
    result = 0.0;
    if (const auto* area = dynamic_cast<const HelperObject*>(GetSubPlug(0)))
    {
        result = Clamp01(area->AreaMask(ctx->position) * ReadDouble(*this, 0, ctx, 1.0));
        return;
    }
    auto* leaf = dynamic_cast<MUITextureFunction*>(GetSubPlug(0));
    if (!leaf)
        return;
    double v = 0.0;
    if (leaf->IsColor())
    {
        Color c;
        leaf->Eval(c, ctx);
        v = TextureParams::Luminance(c);
    }
    else
    {
        leaf->Eval(v, ctx);
        v = OutputControl::AsShare(leaf, v);
    }
    result = Clamp01(v * ReadDouble(*this, 0, ctx, 1.0));
}

// ---- output control

OutputControl::OutputControl()
    : curve(std::make_unique<CurveHolder>(1, "Output Curve")), gradient(std::make_unique<Gradient>("Output Colours"))
{
    SetName(TypeName());
    SetNumSubPlugs(1);
    SetSubPlugName(0, "Leaf");
}

OutputControl::~OutputControl() = default;
unsigned OutputControl::ObjectID() const { return ID; }
std::string OutputControl::TypeName() const { return "Output Control"; }
std::string OutputControl::Category() const { return "Textures"; }
int OutputControl::NumCurves() const { return 1; }
CurveHolder* OutputControl::GetCurve(int i) const { return i == 0 ? curve.get() : nullptr; }
int OutputControl::NumGradients() const { return 1; }
Gradient* OutputControl::GetGradient(int i) const { return i == 0 ? gradient.get() : nullptr; }

int OutputControl::SubPlugCreate(int) const { return 0; }

void OutputControl::SubPlugType(int slot, std::vector<OTYPEFamilyPair>& accepted) const
{
    if (slot == 0)
        accepted.push_back({OT_FUNCTION, 0});
}

int OutputControl::SetSubPlug(int slot, Plugged* obj)
{
    return obj && !dynamic_cast<MUITextureLeaf*>(obj) ? 0 : Function::SetSubPlug(slot, obj);
}

// Moves a raw value from -1..1 to 0..1 before the curve sees it: -1 becomes 0, 0 becomes 0.5 and
// 0.4 becomes 0.7. Raw values outside that range are clamped first, and so is the curve's answer.
double OutputControl::MapValue(double raw) const { return Clamp01(curve->EvalGrey(Clamp01(0.5 * (raw + 1.0)))); }

namespace
{
bool IsColourLeaf(const Plugged* leaf)
{
    const auto* l = dynamic_cast<const MUITextureLeaf*>(leaf);
    return l && l->IsColor();
}

// SetSubPlug admits only a leaf, so the control's own leaf needs no checked
// cast (evaluation asks for every sample).
const MUITextureLeaf* ControlledLeaf(const OutputControl& control)
{
    return static_cast<const MUITextureLeaf*>(control.GetSubPlug(0));
}
} // namespace

// Returns the value unchanged unless the source is an output control, or a leaf with one as its
// output function, whose own leaf is not a colour leaf. For a colour leaf the control's numeric
// Eval has already called MapValue, and mapping again would apply the curve twice.
double OutputControl::AsShare(const Function* source, double value)
{
    // A converted leaf keeps the output control it was made from as its graph.
    const auto* leaf = dynamic_cast<const MUITextureLeaf*>(source);
    const auto* control = dynamic_cast<const OutputControl*>(leaf ? leaf->GetOutputFunction() : source);
    if (!control || IsColourLeaf(control->GetSubPlug(0)))
        return value;
    return control->MapValue(value);
}

Color OutputControl::Colour(double mapped) const
{
    Color c(0.0, 0.0, 0.0);
    gradient->GetColour(Clamp01(mapped), c);
    return c;
}

void OutputControl::Eval(double& result, FunContext* ctx)
{
    const auto* leaf = ControlledLeaf(*this);
    const double raw = leaf ? leaf->RawValue(ctx) : 0.0;
    // A value leaf's number is passed on raw, and AsShare maps it where a weight is needed.
    // Changing which side maps means changing both places and the block version below.
    result = leaf && leaf->IsColor() ? MapValue(raw) : raw;
}

void OutputControl::Eval(Color& result, FunContext* ctx)
{
    const auto* leaf = ControlledLeaf(*this);
    // Only a colour leaf that has its own colours bypasses the curve and the gradient. Without a
    // leaf the raw value is 0, so the gradient is read at the curve's answer for 0.5.
    if (leaf && leaf->IsColor() && leaf->HasOwnColours())
        result = leaf->RawColour(ctx);
    else
        result = Colour(MapValue(leaf ? leaf->RawValue(ctx) : 0.0));
}

// Has to agree with the scalar Eval sample by sample, including which leaves are mapped; the
// leaf's kind is looked up once for the whole block.
void OutputControl::SIMDEval(double* results, FunContext* block, int nx, int ny)
{
    const auto* leaf = ControlledLeaf(*this);
    const int n = nx * ny;
    if (leaf)
        leaf->RawBlock(results, block, nx, ny);
    else
        std::fill(results, results + n, 0.0);
    const bool colour = leaf && leaf->IsColor();
    for (int k = 0; k < n; ++k)
        results[k] = !block[k].evaluate ? 0.0 : colour ? MapValue(results[k]) : results[k];
}

void OutputControl::SIMDEval(Color* results, FunContext* block, int nx, int ny)
{
    const auto* leaf = ControlledLeaf(*this);
    const int n = nx * ny;
    if (leaf && leaf->IsColor() && leaf->HasOwnColours())
    {
        leaf->RawColourBlock(results, block, nx, ny);
        for (int k = 0; k < n; ++k)
            if (!block[k].evaluate)
                results[k] = Color(0.0, 0.0, 0.0);
        return;
    }
    // The raw numbers need a buffer of their own, as results holds colours. Its zeros also serve
    // as the values of a missing leaf.
    std::vector<double> raw(static_cast<std::size_t>(n), 0.0);
    if (leaf)
        leaf->RawBlock(raw.data(), block, nx, ny);
    for (int k = 0; k < n; ++k)
        results[k] = block[k].evaluate ? Colour(MapValue(raw[static_cast<std::size_t>(k)])) : Color(0.0, 0.0, 0.0);
}

Plugged* OutputControl::Clone(int a, int b) { return CloneWithCurves(*this, Function::Clone(a, b)); }

Plugged* BandBlendFunction::Clone(int a, int b) { return CloneWithCurves(*this, Function::Clone(a, b)); }

// ---- coordinates

CoordinatesFunction::CoordinatesFunction(int flags) { SetUsageFlags(flags); }

std::string CoordinatesFunction::Category() const { return "Coordinates"; }

void CoordinatesFunction::Eval(Vec3d& result, FunContext* ctx) { result = Coordinates(ctx); }

void CoordinatesFunction::Eval(Vec4d& result, FunContext* ctx)
{
    const Vec3d c = Coordinates(ctx);
    result = Vec4d(c.x, c.y, c.z, 0.0);
}

void CoordinatesFunction::Eval(Vec2d& result, FunContext* ctx)
{
    const Vec3d c = Coordinates(ctx);
    result = Vec2d(c.x, c.y);
}

// Only x survives here, which is enough for altitude and slope because they put their whole result
// in x.
void CoordinatesFunction::Eval(double& result, FunContext* ctx) { result = Coordinates(ctx).x; }

PlanetCoordinates::PlanetCoordinates()
    : CoordinatesFunction(UsageBits::CoordinatesForTrees | UsageBits::CoordinatesForLeaves | UsageBits::ForTerrain)
{
    SetName(TypeName());
    SetNumParams(1);
    Add<double>(*this, 0, "Scale", 1.0);
}

unsigned PlanetCoordinates::ObjectID() const { return ID; }
std::string PlanetCoordinates::TypeName() const { return "Planet Coordinates"; }

Vec3d PlanetCoordinates::Coordinates(const FunContext* ctx) const
{
    // The parameter getters take a mutable context while this method receives a const one, hence
    // the cast.
    return ctx->position * ReadDouble(*this, 0, const_cast<FunContext*>(ctx), 1.0);
}

AltitudeCoordinates::AltitudeCoordinates()
    : CoordinatesFunction(UsageBits::CoordinatesForTrees | UsageBits::CoordinatesForLeaves | UsageBits::ForTerrain)
{
    SetName(TypeName());
    SetNumParams(1);
    Add<double>(*this, 0, "Range", 1000.0);
}

unsigned AltitudeCoordinates::ObjectID() const { return ID; }
std::string AltitudeCoordinates::TypeName() const { return "Altitude Coordinates"; }

Vec3d AltitudeCoordinates::Coordinates(const FunContext* ctx) const
{
    const double range = ReadDouble(*this, 0, const_cast<FunContext*>(ctx), 1000.0);
    // An altitude of 250 with a range of 1000 gives 0.25. A range of zero or NaN gives 0 instead
    // of being divided by.
    return Vec3d(std::fabs(range) > 0.0 ? ctx->altitude / range : 0.0, 0.0, 0.0);
}

SlopeCoordinates::SlopeCoordinates()
    : CoordinatesFunction(UsageBits::CoordinatesForTrees | UsageBits::CoordinatesForLeaves)
{
    SetName(TypeName());
}

unsigned SlopeCoordinates::ObjectID() const { return ID; }
std::string SlopeCoordinates::TypeName() const { return "Slope Coordinates"; }

Vec3d SlopeCoordinates::Coordinates(const FunContext* ctx) const
{
    // Uses the same measure as SlopeBlendFunction, so 0 is level and 1 is vertical or overhanging.
    return Vec3d(1.0 - std::clamp(DotProd(ctx->normal, ctx->verticalNormal), 0.0, 1.0), 0.0, 0.0);
}

ScatterfallCoordinates::ScatterfallCoordinates() : CoordinatesFunction(UsageBits::CoordinatesForLeaves)
{
    SetName(TypeName());
    SetNumSubPlugs(1);
    SetSubPlugName(0, "Object");
}

unsigned ScatterfallCoordinates::ObjectID() const { return ID; }
std::string ScatterfallCoordinates::TypeName() const { return "Scatterfall Coordinates"; }

int ScatterfallCoordinates::SubPlugCreate(int) const { return 0; }

void ScatterfallCoordinates::SubPlugType(int slot, std::vector<OTYPEFamilyPair>& accepted) const
{
    if (slot == 0)
        accepted.push_back({OT_HELPER, 0});
}

int ScatterfallCoordinates::SetSubPlug(int slot, Plugged* obj)
{
    return obj && !dynamic_cast<HelperObject*>(obj) ? 0 : CoordinatesFunction::SetSubPlug(slot, obj);
}

// Expresses the sample position in the helper area's own coordinates, where -1 and 1 are opposite
// edges. An empty slot gives the zero vector.
Vec3d ScatterfallCoordinates::Coordinates(const FunContext* ctx) const
{
    const auto* area = dynamic_cast<const HelperObject*>(GetSubPlug(0));
    if (!area)
        return Vec3d(0.0, 0.0, 0.0);
    // Three corners define the frame: one origin and the two edges that leave it, all in world
    // space.
    const Vec3d origin = area->LocalToWorld(Vec2d(-1.0, -1.0));
    const Vec3d eu = area->LocalToWorld(Vec2d(1.0, -1.0)) - origin;
    const Vec3d ev = area->LocalToWorld(Vec2d(-1.0, 1.0)) - origin;
    const double lu = DotProd(eu, eu);
    const double lv = DotProd(ev, ev);
    // An area squashed to zero along either edge has no usable frame, and the divisions below
    // would fail.
    if (!(lu > 0.0) || !(lv > 0.0))
        return Vec3d(0.0, 0.0, 0.0);
    const Vec3d d = ctx->position - origin;
    // Projecting on an edge and dividing by its squared length gives 0 at the origin corner and 1
    // at the far end, which is then stretched to -1..1. A point halfway along eu gives 2 * 0.5 - 1
    // = 0. Points outside the area are not clamped.
    return Vec3d(2.0 * DotProd(d, eu) / lu - 1.0, 2.0 * DotProd(d, ev) / lv - 1.0, 0.0);
}
