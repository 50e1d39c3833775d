/*
 * Computes a node's fractal value, at one point through Eval or over a grid of points through
 * SIMDEval, with octave loops taken from its FractalLayout. Both routes read the parameters, scale
 * the position by the feature sizes, derive an octave count from the footprint and then run the
 * loop of the current input domain component by component. The domain, its loop, the spectral
 * weights and the switches are cached in members that Update refreshes. A change of domain also
 * replaces the four position parameters with ones of the matching type. The loading methods
 * restore stored parameters, including records of older parameter versions.
 */
#include "FractalNode.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <optional>

#include "BlockValues.h"
#include "ParamSpec.h"
#include "VornCore/Core.h"
#include "VornCore/FunContext.h"
#include "VornCore/Param.h"
#include "VornUtil/Converter.h"
#include "VornUtil/VornInputStream.h"

namespace
{
// How far the scaled position moves before each further component of a
// vector result, so the components are independent fractals.
constexpr double ComponentMove[3] = {3.3333, 5.5555, 6.6667};
// Both tables are indexed by parameter index, so their order must match PositionIndex to
// OffsetIndex.
const char* const PositionNames[4] = {"Position", "Largest Feature", "Smallest Feature", "Offset"};
const double PositionDefaults[4] = {0.0, 1000.0, 0.0, 0.0};

bool ValidDomain(int d) { return d >= 1 && d <= 4; }

// The domain must have passed ValidDomain: it indexes the table directly.
PTYPE TypeOfDomain(int d)
{
    static const PTYPE types[4] = {PT_DOUBLE, PT_VEC2D, PT_VEC3D, PT_VEC4D};
    return types[d - 1];
}

// Without a core the built-in default stands in, so counts can still be made.
double FixedFootprint() { return globalCore ? globalCore->FixedFootprint() : Core::DefaultFixedFootprint; }

// Element count of a block whose largest scratch array still fits a Push;
// 0 for an empty or oversized block.
int BlockSize(int nx, int ny)
{
    // Testing the sides first keeps two negative sides from multiplying into a positive count.
    if (nx <= 0 || ny <= 0)
        return 0;
    // The product is taken in 64 bits so it cannot overflow. At 32 bytes per Vec4d, 8192 by 8192
    // elements need 2147483648 bytes, one more than INT_MAX, and give 0.
    const long long n = static_cast<long long>(nx) * ny;
    return n * static_cast<long long>(sizeof(Vec4d)) > INT_MAX ? 0 : static_cast<int>(n);
}

// Tells the two meanings of BlockSize's 0 apart: an empty block has nothing to do, an oversized
// one still needs an evaluation.
bool Oversized(int nx, int ny) { return nx > 0 && ny > 0 && BlockSize(nx, ny) == 0; }

// One overload per result type lets EvalComponents callers and BlockEval hand over plain doubles
// whatever the result is.
void Store(double& r, const double* c) { r = c[0]; }
void Store(Vec2d& r, const double* c) { r = Vec2d(c[0], c[1]); }
void Store(Vec3d& r, const double* c) { r = Vec3d(c[0], c[1], c[2]); }
void Store(Vec4d& r, const double* c) { r = Vec4d(c[0], c[1], c[2], c[3]); }

// A scalar result has one component, so the index is ignored and BlockEval can treat it like a
// vector.
double& Component(double& r, int) { return r; }
template <class V>
double& Component(V& r, int k)
{
    return r[k];
}

// A cap that is not a number caps nothing.
double Capped(double count, double cap) { return cap < count ? cap : count; }

// The result of a computation for the latest key, computed again only where
// the key's bits change: neighbouring block elements mostly share their
// feature sizes and footprint.
template <class Key>
class LastResult
{
public:
    template <class F>
    double operator()(const Key& key, F compute)
    {
        // Comparing bytes rather than values lets an unchanged key that is not a number count as
        // known; 0.0 and -0.0 are different keys and only cost a recomputation.
        if (!known || std::memcmp(&key, &last, sizeof key) != 0)
        {
            known = true;
            last = key;
            result = compute();
        }
        return result;
    }

private:
    // Needed because a first key of all zeros would otherwise match the initial `last` and return
    // a result that was never computed.
    bool known = false;
    Key last{};
    double result = 0.0;
};

// Holds both arguments of SmallestFeatureCap; the node members it reads as well do not change
// within a block.
struct FeatureCapKey
{
    Vec4d smallest;
    double inv;
};

// ConvertBlock picks among these by its source and target types, so a new target type needs an
// overload here.
void Convert(double v, std::string& r) { Converter::convert(v, r); }
void Convert(double v, int& r) { Converter::convert(v, r); }
void Convert(const Vec3d& v, Color& r) { r = Color(v.x, v.y, v.z); }
void Convert(const Vec4d& v, ColorA& r) { r = ColorA(v.x, v.y, v.z, v.w); }
void Convert(const Vec4d& v, Quaternion& r) { r = Quaternion(v.x, v.y, v.z, v.w); }
} // namespace

// loops[2] is the loop for three components, which matches the Vec3d position parameters
// MakeParams creates.
FractalNode::FractalNode(const FractalLayout& l)
    : layout(l), lacunarity(std::exp(1.0) - 0.5), roughness(l.roughness), loop(l.loops[2])
{
    MakeParams();
    SetNumSubPlugs(1);
    SetSubPlugName(0, "Basis Function");
    ComputeSpectralWeights();
    SetName(layout.typeName);
    SetUsageFlags(92);
}

FractalNode::~FractalNode() = default;

unsigned FractalNode::ObjectID() const { return layout.id; }

OTYPE FractalNode::ObjectType() const { return OT_FUNCTION; }

std::string FractalNode::TypeName() const { return layout.typeName; }

std::string FractalNode::Category() const { return "Fractals"; }

int FractalNode::ParamVersion() const { return layout.paramVersion; }

int FractalNode::FileBased() const { return 1; }

// ---- parameters

void FractalNode::MakeParams()
{
    // Seven common parameters, the node's own, then four more: a node with two own doubles has 13,
    // with "Lacunarity" at 9 and "Input domain" at 12.
    SetNumParams(layout.NumParams());
    for (int i = 0; i < 4; ++i)
    {
        auto* p = new SParam<Vec3d>(this, Vec3d(PositionDefaults[i]));
        SetParam(i, p);
        ApplyPositionSettings(i, *p);
        p->SetScatterfall(1);
    }
    MakeParam(DoubleParam(ResultScaleIndex, "Result Scale", 1.0, 1, 1));
    MakeParam(RangedParam(RoughnessIndex, "Roughness", layout.roughness, -0.2, layout.roughnessMaximum, 1, 1));
    MakeParam(DoubleParam(DetailIndex, "Detail", 0.0, 1, 1));
    for (int j = 0; j < layout.numOwn; ++j)
    {
        const OwnParam& own = layout.own[static_cast<std::size_t>(j)];
        MakeParam(DoubleParam(layout.OwnIndex(j), own.name, own.value, own.simple, 1));
    }
    MakeParam(LacunarityParam(layout.LacunarityIndex()));
    MakeParam(SwitchParam(layout.FixedCountIndex(), "Fixed Octave Count?", 0, 1));
    const ParamSpec rotateSwitch = SwitchParam(layout.RotateIndex(), layout.rotateName, 1, 0);
    // Only the moment of creation differs between nodes; the switch keeps its index before "Input
    // domain" either way.
    if (!layout.rotateMadeLast)
        MakeParam(rotateSwitch);
    MakeParam(InputDomainParam(layout.InputDomainIndex()));
    if (layout.rotateMadeLast)
        MakeParam(rotateSwitch);
}

void FractalNode::MakeParam(const ParamSpec& entry)
{
    Param* p = nullptr;
    switch (entry.kind)
    {
    case ParamSpec::Double:
        p = new SParam<double>(this, entry.value);
        break;
    case ParamSpec::Switch:
        p = new SParam<int>(this, static_cast<int>(entry.value));
        p->SetWidget(WIDGET_CHECKBOX);
        break;
    case ParamSpec::InputDomain:
    {
        auto* d = new SParam<int>(this, static_cast<int>(entry.value));
        // These limits match ValidDomain and the four entries of TypeOfDomain and layout.loops;
        // widening one means widening all.
        d->minimum = 1;
        d->maximum = 4;
        d->SetWidget(WIDGET_SLIDER);
        p = d;
        break;
    }
    }
    p->SetName(entry.name);
    p->SetBasic(entry.simple);
    p->SetScatterfall(entry.scatterfall);
    if (entry.ranged)
        p->SetRange(entry.minimum, entry.maximum);
    SetParam(entry.index, p);
}

// Used both at construction and whenever a position parameter is replaced, so a new parameter
// keeps the name, range and editor settings of the one before.
void FractalNode::ApplyPositionSettings(int index, Param& p)
{
    p.SetName(PositionNames[index]);
    if (index == LargestFeatureIndex || index == SmallestFeatureIndex)
        p.SetRange(0.0, 1e50);
    if (index == SmallestFeatureIndex || index == OffsetIndex)
        p.SetBasic(0);
}

Param* FractalNode::NewPositionParam(int index, PTYPE type)
{
    // When no parameter of this type can be made, the slot is left as it was and the caller gets
    // null.
    Param* p = NewDefaultParameter(this, type, 1, PositionNames[index]);
    if (!p)
        return nullptr;
    SetParam(index, p);
    ApplyPositionSettings(index, *p);
    return p;
}

void FractalNode::CreateDefaultParameter(int index, PTYPE type)
{
    // Other indices are ignored, so a caller must check the slot afterwards, as ReadOldRecord
    // does.
    if (index >= PositionIndex && index <= OffsetIndex)
        NewPositionParam(index, type);
}

void FractalNode::RestoreMissingPositionParams()
{
    // Fills empty slots only and takes their type from `domain`, which must therefore be up to
    // date before the call.
    for (int i = PositionIndex; i <= OffsetIndex; ++i)
        if (!GetParam(i))
            if (Param* p = NewPositionParam(i, TypeOfDomain(domain)))
                p->Set(Vec4d(PositionDefaults[i]), ReadContext());
}

void FractalNode::RetypePositionParams()
{
    static const int order[4] = {LargestFeatureIndex, SmallestFeatureIndex, OffsetIndex, PositionIndex};
    // Opens the change of the parameter set that ParameterSetChanged closes below; the deletions
    // and replacements belong between the two.
    PrepareForParameterSetChanged();
    // The loop reads the first components of the scaled position, so it has to change together
    // with the domain.
    loop = layout.loops[static_cast<std::size_t>(domain - 1)];
    const PTYPE type = TypeOfDomain(domain);
    FunContext* base = ReadContext();
    Function* driving[4] = {};
    // The driving functions are noted before the first deletion, because a deleted parameter can
    // no longer tell which function drove it.
    for (const int i : order)
        if (const Param* p = GetParam(i))
            driving[i] = p->GetFunction();
    for (const int i : order)
    {
        const Param* old = GetParam(i);
        // Only the x component carries over, since the old type may have fewer components than the
        // new: (5, 7, 9) continues as a Vec4d made from 5. It has to be read before DeleteParam.
        const double v = old ? old->GetVec4d(base).x : PositionDefaults[i];
        DeleteParam(i);
        if (Param* p = NewPositionParam(i, type))
            p->Set(Vec4d(v), base);
    }
    // Functions are attached again only once all four slots have been through replacement.
    for (const int i : order)
        if (driving[i])
            GetParam(i)->SetFunction(driving[i]);
    ParameterSetChanged();
}

void FractalNode::SubPlugType(int, std::vector<OTYPEFamilyPair>& accepted) const
{
    // CurrentBasis casts the plugged object to Noise, so only basis functions are accepted here.
    accepted.push_back(OTYPEFamilyPair(OT_BASIS, 0));
}

// ---- updates and loading

void FractalNode::ComputeSpectralWeights()
{
    // Multiplying a natural logarithm by this gives a logarithm to base lacunarity, which is how
    // sizes become octave counts.
    octaveScale = 1.0 / std::log(lacunarity);
    // Roughness 1 gives exponent 0, so every octave weighs the same; roughness 0 gives 4, a steep
    // fall. At roughness 0.5 and lacunarity 2 the exponent is 2/3, and octave 3 weighs 2^-2 =
    // 0.25.
    const double h = 1.0 / (0.8 * roughness + 0.2) - 1.0;
    weights[0] = 1.0;
    for (int i = 1; i < MaxOctaves; ++i)
        weights[static_cast<std::size_t>(i)] = std::pow(lacunarity, -i * h);
}

void FractalNode::Update(int index, FunContext* ctx)
{
    if (!ctx)
        ctx = ReadContext();
    // Index -1 takes this branch and no other. Lacunarity and roughness are refreshed together
    // because the weights depend on both.
    if (index == -1 || index == RoughnessIndex || index == layout.LacunarityIndex())
    {
        lacunarity = GetParam(layout.LacunarityIndex())->GetDouble(ctx);
        roughness = GetParam(RoughnessIndex)->GetDouble(ctx);
        ComputeSpectralWeights();
    }
    else if (index == layout.FixedCountIndex())
    {
        // The node flag mirrors "Fixed Octave Count?", so octave counting can test it without
        // evaluating a parameter.
        SetNodeFlag(GetParam(index)->GetInt(ctx));
    }
    else if (index == layout.RotateIndex())
    {
        rotate = GetParam(index)->GetInt(ctx);
    }
    else if (index == layout.InputDomainIndex())
    {
        const int d = GetParam(index)->GetInt(ctx);
        // Rebuilding only on a real change keeps the position parameters in place otherwise; a
        // value outside 1 to 4 leaves domain and loop alone.
        if (d != domain && ValidDomain(d))
        {
            // Set first, because RetypePositionParams takes the new type and loop from it.
            domain = d;
            RetypePositionParams();
        }
    }
    // The base class is told last, when the caches already hold the new values.
    Function::Update(index, ctx);
}

int FractalNode::Load(VornInputStream& in)
{
    // The stored position parameters come back with their stored types; the
    // current ones are kept aside so a failed load leaves them as they were.
    std::unique_ptr<Param> previous[4];
    // Taking the parameters out also leaves the slots empty, and ReadOldRecord takes a parameter's
    // type from the stream only for an empty slot.
    for (int i = PositionIndex; i <= OffsetIndex; ++i)
        previous[i] = TakeParam(i);
    const int result = Function::Load(in);
    if (!result)
    {
        // Ownership goes back to the node. Anything a failed load left in these slots gives way to
        // the earlier parameters.
        for (int i = PositionIndex; i <= OffsetIndex; ++i)
            SetParam(i, previous[i].release());
        // A slot that was already empty before the load gets a null pointer back above, so it is
        // filled with a default here.
        RestoreMissingPositionParams();
        return 0;
    }
    FunContext* base = ReadContext();
    // The position parameters already have their stored types, so the domain and loop are set
    // directly; RetypePositionParams would replace them and keep only their x values. An invalid
    // stored domain leaves the current one in force.
    const int d = GetParam(layout.InputDomainIndex())->GetInt(base);
    if (ValidDomain(d))
    {
        domain = d;
        loop = layout.loops[static_cast<std::size_t>(d - 1)];
    }
    // Runs after the domain is set, so that slots the stream left empty get the matching type.
    RestoreMissingPositionParams();
    // The switches are cached like the domain, so they follow the loaded values.
    SetNodeFlag(GetParam(layout.FixedCountIndex())->GetInt(base));
    rotate = GetParam(layout.RotateIndex())->GetInt(base);
    return result;
}

// Answers -1 for a version the layout does not list, as ParamVersionConvert does.
int FractalNode::OldVersionNumParams(int version) const
{
    const OldParamVersion* old = layout.oldVersions.Find(version);
    return old ? old->Count() : -1;
}

int FractalNode::ParamVersionConvert(int version, int index) const
{
    const OldParamVersion* old = layout.oldVersions.Find(version);
    return old ? old->Convert(index) : -1;
}

int FractalNode::OldVersionParamLoad(int version, VornInputStream& in)
{
    const OldParamVersion* old = layout.oldVersions.Find(version);
    if (!old)
        return 0;
    // Settings the old version did not have are filled in first. One marked fromFixedCountFlag
    // takes the node flag instead of a constant, so the flag must hold its value by now.
    for (int j = 0; j < old->numMissing; ++j)
    {
        const OldParamVersion::Missing& m = old->missing[static_cast<std::size_t>(j)];
        SetForOldFiles(m.index, m.fromFixedCountFlag ? GetNodeFlag() : m.value);
    }
    if (!ReadOldRecords(version, in))
        return 0;
    // Runs last because it converts the roughness value that ReadOldRecords has just loaded.
    if (old->convertsRoughness)
        ConvertVersion1Roughness();
    return 1;
}

void FractalNode::SetForOldFiles(int index, int value)
{
    Param* p = GetParam(index);
    p->Set(value, ReadContext());
    // Set comes first and the mark is cleared after it, so a filled-in value does not stand as
    // changed.
    p->SetChanged(0);
}

bool FractalNode::ReadOldRecords(int version, VornInputStream& in)
{
    // An unknown version would give -1 and an empty loop that reports success; OldVersionParamLoad
    // rules that out before calling.
    const int count = OldVersionNumParams(version);
    for (int k = 0; k < count; ++k)
        if (!ReadOldRecord(ParamVersionConvert(version, k), in))
            return false;
    return true;
}

bool FractalNode::ReadOldRecord(int index, VornInputStream& in)
{
    // Also catches the -1 that ParamVersionConvert gives for an unknown version, before it is used
    // as an index.
    if (index < 0 || index >= NumParams())
        return false;
    if (Param* p = GetParam(index))
        return p->Load(in) != 0;
    // The slot is empty, so nothing can load the record yet. Its tag and type are read ahead to
    // learn which parameter to create.
    unsigned tag = 0;
    in >> tag;
    if (!in.good() || tag != ParamRecordTag)
        return false;
    PTYPE type = PT_INT;
    in >> type;
    if (!in.good())
        return false;
    // The record says the slot was stored empty. Its tag and type are all that is consumed, and
    // the slot stays empty until Load calls RestoreMissingPositionParams.
    if (static_cast<unsigned>(type) == ParamEmptyType)
        return true;
    CreateDefaultParameter(index, type);
    Param* p = GetParam(index);
    if (!p)
        return false;
    // The two steps back undo the reading of tag and type, 4 bytes each, because Param::Load
    // expects the record from its start.
    in.seekg(-4, VORN_SEEK_CUR);
    in.seekg(-4, VORN_SEEK_CUR);
    return p->Load(in) != 0;
}

// Solves ComputeSpectralWeights' exponent formula for the roughness, with 1.5 minus the old value
// as the exponent. An old 0.5 gives denominator 2 and roughness (0.5 - 0.2) * 1.25 = 0.375, whose
// exponent is 1 / (0.3 + 0.2) - 1 = 1.
void FractalNode::ConvertVersion1Roughness()
{
    Param* p = GetParam(RoughnessIndex);
    FunContext* base = ReadContext();
    const double denominator = 2.5 - p->GetDouble(base);
    if (denominator == 0.0)
    {
        // 1 / +0 grows without bound: take the top of the range.
        double lowest = 0.0;
        p->GetRange(lowest, roughness);
    }
    else
    {
        roughness = (1.0 / denominator - 0.2) * 1.25;
    }
    p->Set(roughness, base);
}

// ---- octave count

MemStack& FractalNode::ScratchStack()
{
    static MemStack fallback;
    return globalCore ? globalCore->GetMemStack() : fallback;
}

// Null when nothing is plugged in or the plugged object is not a Noise; callers have to test for
// it.
Noise* FractalNode::CurrentBasis() const { return dynamic_cast<Noise*>(GetSubPlug(0)); }

double FractalNode::NoOctavesValue(const Noise* basis) const
{
    // Callers use this value as it is, without applying "Result Scale".
    return basis && layout.departures.averageWithoutOctaves ? basis->Average() : 0.0;
}

// The stored weights hold for one roughness only, so `driven` tells the loops when a function
// varies it from point to point.
SpectralFactors FractalNode::Factors() const
{
    const Param* p = GetParam(RoughnessIndex);
    return {weights.data(), lacunarity, p && p->HasFunction()};
}

double FractalNode::RoughnessExponent(const SpectralFactors& factors, double count, FunContext* ctx) const
{
    // Octave 0 has weight 1 whatever the exponent, so a count of at most 1 skips evaluating the
    // driving function. A count that is not a number ends here too.
    if (!factors.driven || !(count > 1.0))
        return 0.0;
    const double r = GetParam(RoughnessIndex)->GetDouble(ctx);
    // Keeps the exponent between 0 and 4; a roughness that is not a number becomes 0.
    const double clamped = r > 1.0 ? 1.0 : (r > 0.0 ? r : 0.0);
    return 1.0 / (0.8 * clamped + 0.2) - 1.0;
}

FractalNode::PointInputs FractalNode::ReadPoint(FunContext* ctx)
{
    auto vec = [this, ctx](int i) {
        const Param* p = GetParam(i);
        return p ? p->GetVec4d(ctx) : Vec4d(PositionDefaults[i]);
    };
    const Vec4d position = vec(PositionIndex);
    Vec4d lf = vec(LargestFeatureIndex);
    PointInputs in;
    in.sf = vec(SmallestFeatureIndex);
    const Vec4d offset = vec(OffsetIndex);
    in.scale = GetParam(ResultScaleIndex)->GetDouble(ctx);
    in.detail = GetParam(DetailIndex)->GetDouble(ctx);
    // Entries past numOwn stay 0, so the octave loop never reads an unset value.
    in.own = {0.0, 0.0, 0.0};
    for (int j = 0; j < layout.numOwn; ++j)
        in.own[static_cast<std::size_t>(j)] = GetParam(layout.OwnIndex(j))->GetDouble(ctx);

    // A three-component size leaves the fourth at 0; it counts as 1.
    if (lf.w == 0.0)
        lf.w = 1.0;
    // Keeps the divisions below away from zero and turns negative sizes into Tiny as well.
    for (int k = 0; k < 4; ++k)
        if (lf[k] < Tiny)
            lf[k] = Tiny;
    in.q = position / lf + offset;
    in.inv = 1.0 / lf.x;
    // The smallest inverse belongs to the largest used size, which decides how many octaves fit:
    // sizes 1000, 10 and 100 give 0.001.
    for (int k = 1; k < domain; ++k)
        in.inv = std::min(in.inv, 1.0 / lf[k]);
    return in;
}

double FractalNode::SmallestFeatureCap(const Vec4d& sf, double inv) const
{
    // Infinity means no cap. It applies to a fixed octave count and to smallest features that are
    // practically zero, including their default of 0.
    if (GetNodeFlag() || !(sf.Length2() > Tiny))
        return std::numeric_limits<double>::infinity();
    double m = sf.x;
    for (int k = 1; k < domain; ++k)
        m = std::max(m, sf[k]);
    // Octaves between the largest and the smallest feature: with lacunarity 2, a smallest feature
    // of 4 and inv = 1/1024 this is log2(256) = 8.
    return -std::log(m * inv) * octaveScale;
}

double FractalNode::PointOctaveCount(const PointInputs& in, double dP, bool vectorResult) const
{
    const double footprint = GetNodeFlag() ? FixedFootprint() : dP;
    // Octaves from the largest feature down to the footprint. With lacunarity 2, inv = 1/1024 and
    // footprint 1 this is 10, and a "Detail" of 1 makes it 11.
    double c = -std::log(in.inv * footprint) * octaveScale + in.detail;
    if (c > MaxOctaves)
        c = MaxOctaves;
    if (!vectorResult)
        return Fade(Capped(c, SmallestFeatureCap(in.sf, in.inv)));
    // Vector results cap by the smallest used component against the raw footprint.
    if (!GetNodeFlag() && in.sf.Length2() > Tiny)
    {
        // A component near zero counts as 1e-50, which keeps the logarithm finite. It also wins
        // the minimum and lifts the cap: at dP 1 and lacunarity 2 to about 166 octaves.
        auto g = [](double u) { return u > Tiny ? u : 1e-50; };
        double m = g(in.sf.x);
        for (int k = 1; k < domain; ++k)
            m = std::min(m, g(in.sf[k]));
        const double cap = -std::log(m * dP) * octaveScale;
        if (cap < c)
            c = cap;
    }
    return Fade(c);
}

// The caller's buffer needs LaneAlignment - 1 spare bytes. Address 100 moves by 28 to 128, while
// 128 itself stays because of the outer remainder.
void* FractalNode::AlignedForLanes(unsigned char* p)
{
    const auto address = reinterpret_cast<std::uintptr_t>(p);
    return p + (LaneAlignment - address % LaneAlignment) % LaneAlignment;
}

// ---- per point

void FractalNode::Eval(double& result, FunContext* ctx)
{
    if (!ctx)
        ctx = ReadContext();
    const PointInputs in = ReadPoint(ctx);
    const double count = PointOctaveCount(in, ctx->dP, false);
    // An atomic store, since several threads may evaluate one node; relaxed order is enough for a
    // single number that publishes no other data.
    octaveCount.store(count, std::memory_order_relaxed);
    const Noise* basis = CurrentBasis();
    // Written as a negation so that a count that is not a number also ends here.
    if (!basis || !(count > 0.0))
    {
        result = NoOctavesValue(basis);
        return;
    }
    result = (this->*loop.point)(*basis, in.q, count, in.own.data(), ctx) * in.scale;
}

// The inputs and the octave count are read once and shared by all N components; only the position
// moves between them.
template <int N>
void FractalNode::EvalComponents(double* out, FunContext* ctx)
{
    if (!ctx)
        ctx = ReadContext();
    const PointInputs in = ReadPoint(ctx);
    const double count = PointOctaveCount(in, ctx->dP, true);
    octaveCount.store(count, std::memory_order_relaxed);
    const Noise* basis = CurrentBasis();
    if (!basis || !(count > 0.0))
    {
        for (int k = 0; k < N; ++k)
            out[k] = NoOctavesValue(basis);
        return;
    }
    const bool nextAxis = layout.departures.pointMoves == ComponentMoves::AlongNextAxis;
    Vec4d q = in.q;
    for (int k = 0; k < N; ++k)
    {
        // Moves add up on the same q. Along the first axis x ends 3.3333, 8.8888 and 15.5555 away;
        // along the next axis x, y and z each move once, by 3.3333, 5.5555 and 6.6667.
        if (k > 0)
            q[nextAxis ? k - 1 : 0] += ComponentMove[k - 1];
        out[k] = (this->*loop.point)(*basis, q, count, in.own.data(), ctx) * in.scale;
    }
}

void FractalNode::Eval(Vec2d& result, FunContext* ctx)
{
    double c[2];
    EvalComponents<2>(c, ctx);
    Store(result, c);
}

void FractalNode::Eval(Vec3d& result, FunContext* ctx)
{
    double c[3];
    EvalComponents<3>(c, ctx);
    Store(result, c);
}

void FractalNode::Eval(Vec4d& result, FunContext* ctx)
{
    double c[4];
    EvalComponents<4>(c, ctx);
    Store(result, c);
}

// The remaining types evaluate a double or a vector first and convert it, so they share its octave
// count and component moves.
void FractalNode::Eval(std::string& result, FunContext* ctx)
{
    double v = 0.0;
    Eval(v, ctx);
    Convert(v, result);
}

void FractalNode::Eval(int& result, FunContext* ctx)
{
    double v = 0.0;
    Eval(v, ctx);
    Convert(v, result);
}

void FractalNode::Eval(Color& result, FunContext* ctx)
{
    Vec3d v;
    Eval(v, ctx);
    Convert(v, result);
}

void FractalNode::Eval(ColorA& result, FunContext* ctx)
{
    Vec4d v;
    Eval(v, ctx);
    Convert(v, result);
}

void FractalNode::Eval(Quaternion& result, FunContext* ctx)
{
    Vec4d v;
    Eval(v, ctx);
    Convert(v, result);
}

// ---- blocks

struct FractalNode::BlockInputs
{
    // An input marked shared needs room for one element instead of n; its Step then lets the lane
    // loops reuse that element.
    BlockInputs(MemStack& stack, int n, int numOwn, const bool shared[4])
        : q(stack, n),
          lf(stack, n, shared[LargestFeatureIndex]),
          sf(stack, n, shared[SmallestFeatureIndex]),
          offset(stack, n, shared[OffsetIndex]),
          scale(stack, n),
          detail(stack, n)
    {
        // Taken from the stack last and, as the last member, destroyed first, which suits a
        // stack's order.
        for (int j = 0; j < numOwn; ++j)
            own[j].emplace(stack, n);
    }

    ScratchArray<Vec4d> q;
    BlockValues<Vec4d> lf;
    BlockValues<Vec4d> sf;
    BlockValues<Vec4d> offset;
    ScratchArray<double> scale;
    ScratchArray<double> detail;
    std::optional<ScratchArray<double>> own[3];
};

// A result of 0 tells the caller to return at once: the block is empty, or the base class has
// already evaluated it.
template <class T>
int FractalNode::ScratchBlockSize(T* results, FunContext* block, int nx, int ny)
{
    if (Oversized(nx, ny))
    {
        // The qualified name bypasses the virtual call, which would lead back to this node's own
        // SIMDEval and never end.
        Function::SIMDEval(results, block, nx, ny);
        return 0;
    }
    return BlockSize(nx, ny);
}

// Sizes and offsets that no function drives are read once for the block.
void FractalNode::SharedBlockInputs(bool shared[4]) const
{
    for (int i = PositionIndex; i <= OffsetIndex; ++i)
    {
        const Param* p = GetParam(i);
        // A missing parameter counts as shared too, because its default is the same everywhere.
        // Positions are always read per element.
        shared[i] = i != PositionIndex && !(p && p->HasFunction());
    }
}

void FractalNode::ReadBlock(BlockInputs& in, FunContext* block, int nx, int ny) const
{
    const int n = nx * ny;
    const auto read = [&](int i, Vec4d* out, int count) {
        if (const Param* p = GetParam(i))
        {
            // A shared input is read as a block of 1 by 1, so only the first context is used.
            // `out` then has room for no more than that.
            if (count == n)
                p->SIMDGetVec4d(out, block, nx, ny);
            else
                p->SIMDGetVec4d(out, block, 1, 1);
        }
        else
        {
            std::fill(out, out + count, Vec4d(PositionDefaults[i]));
        }
    };
    read(PositionIndex, in.q.get(), n);
    read(LargestFeatureIndex, in.lf.get(), in.lf.Count(n));
    read(SmallestFeatureIndex, in.sf.get(), in.sf.Count(n));
    read(OffsetIndex, in.offset.get(), in.offset.Count(n));
    GetParam(ResultScaleIndex)->SIMDGetDouble(in.scale.get(), block, nx, ny);
    GetParam(DetailIndex)->SIMDGetDouble(in.detail.get(), block, nx, ny);
    for (int j = 0; j < layout.numOwn; ++j)
        GetParam(layout.OwnIndex(j))->SIMDGetDouble(in.own[j]->get(), block, nx, ny);
}

void FractalNode::ScaleBlockPositions(BlockInputs& in, int n) const
{
    // The lane loops see each Vec4d as four consecutive doubles, starting at x.
    static_assert(sizeof(Vec4d) == 4 * sizeof(double));
    const FractalLanes& lanes = ActiveFractalLanes();
    // Sizes come first: scalePositions divides by them and CountBlockOctaves inverts them, and
    // both rely on the lower limit set here.
    lanes.scaleSizes(&in.lf[0].x, in.lf.Count(n), domain);
    lanes.padSmallest(&in.sf[0].x, in.sf.Count(n), domain, layout.departures.blockSmallestFeaturePad);
    lanes.scalePositions(&in.q[0].x, &in.lf[0].x, in.lf.Step(), &in.offset[0].x, in.offset.Step(), n, domain);
}

// Elements that are not evaluated, or have no basis or no octaves, count 0.
// The node keeps the count of the last evaluated element.
void FractalNode::CountBlockOctaves(double* counts, const bool* evaluated, const BlockInputs& in, const Noise* basis,
                                    const FunContext* block, int nx, int ny)
{
    // Held in locals: the stores below could otherwise change them, for all
    // the compiler knows, and they would be read again for every element.
    const bool fixed = GetNodeFlag() != 0;
    // Without a basis every stored count is 0, yet the node still remembers the count the last
    // element would have had.
    const bool counted = basis != nullptr;
    const double fixedFootprint = FixedFootprint();
    const int d = domain;
    const double scale = octaveScale;
    const double octaveOffset = layout.departures.blockOctaveOffset;
    const double* const detail = in.detail.get();
    const auto inverseOf = [d](const Vec4d& lf) {
        double i = 1.0 / lf.x;
        for (int k = 1; k < d; ++k)
            i = std::min(i, 1.0 / lf[k]);
        return i;
    };
    bool any = false;
    double last = 0.0;
    // octaves: the footprint's logarithm times the octave scale.
    const auto count = [&](int e, double footprint, double octaves, double cap) {
        // A footprint of 0 would make the logarithm minus infinity and the count unbounded; such
        // an element counts 0 before fading, whatever its "Detail".
        double c = footprint == 0.0 ? 0.0 : detail[e] + octaveOffset - octaves;
        if (c > MaxOctaves)
            c = MaxOctaves;
        const double faded = Fade(Capped(c, cap));
        any = true;
        last = faded;
        counts[e] = counted && faded > 0.0 ? faded : 0.0;
    };
    // A fixed count is never capped.
    const double noCap = std::numeric_limits<double>::infinity();
    const int n = nx * ny;
    // The logarithm is then taken once for the block, leaving "Detail" as the only input that
    // varies by element.
    if (fixed && in.lf.Step() == 0)
    {
        // One feature size, so one footprint, for the whole block.
        const double footprint = inverseOf(in.lf[0]) * fixedFootprint;
        const double octaves = std::log(footprint) * scale;
        for (int e = 0; e < n; ++e)
        {
            if (evaluated[e])
                count(e, footprint, octaves, noCap);
            else
                counts[e] = 0.0;
        }
    }
    else
    {
        // Each remembers one key only, so it pays off while consecutive elements along a row
        // agree.
        LastResult<Vec4d> inverseSize;
        LastResult<double> logFootprint;
        LastResult<FeatureCapKey> featureCap;
        const Vec4d* const positions = in.q.get();
        for (int y = 0; y < ny; ++y)
        {
            for (int x = 0; x < nx; ++x)
            {
                // Elements are stored row by row, in the order of the contexts in `block`.
                const int e = y * nx + x;
                if (!evaluated[e])
                {
                    counts[e] = 0.0;
                    continue;
                }
                const Vec4d& lf = in.lf[e];
                const double inv = inverseSize(lf, [&] { return inverseOf(lf); });
                // Block footprints come from the scaled positions: already in feature
                // units. An element without evaluated neighbours answers its context's
                // footprint, a world length, which is scaled as a point's is.
                const bool alone = !FunContext::HasEvaluatedNeighbour(x, nx, y, ny, block);
                const double footprint = fixed   ? inv * fixedFootprint
                                         : alone ? inv * block[e].dP
                                                 : FunContext::FindBestdP(x, nx, y, ny, positions, block);
                const double logged = logFootprint(footprint, [&] { return std::log(footprint); });
                const Vec4d& sf = in.sf[e];
                // Blocks use this cap for vector results as well, whereas PointOctaveCount caps
                // those in its own way.
                const double cap =
                    fixed ? noCap : featureCap(FeatureCapKey{sf, inv}, [&] { return SmallestFeatureCap(sf, inv); });
                count(e, footprint, logged * scale, cap);
            }
        }
    }
    // A block without any evaluated element leaves the remembered count alone.
    if (any)
        octaveCount.store(last, std::memory_order_relaxed);
}

// The block's positions, counts and own values are read once; then every
// component runs the octave loop over the whole block, moving the positions
// along the first axis between components.
template <class T, int N>
void FractalNode::BlockEval(T* results, FunContext* block, int nx, int ny)
{
    const int n = ScratchBlockSize(results, block, nx, ny);
    if (n == 0)
        return;
    MemStack& stack = ScratchStack();
    // The contexts lie far apart in memory: their flags are read once, and
    // before the parameters, which mostly read the same cache lines.
    ScratchArray<bool> evaluated(stack, n);
    for (int e = 0; e < n; ++e)
        evaluated[e] = block[e].evaluate != 0;
    bool shared[4];
    // Must come before BlockInputs is built, as it decides how much room each input takes.
    SharedBlockInputs(shared);
    BlockInputs in(stack, n, layout.numOwn, shared);
    ReadBlock(in, block, nx, ny);
    // Must come before the counting, which measures footprints between the scaled positions and
    // needs the limited sizes.
    ScaleBlockPositions(in, n);
    const Noise* basis = CurrentBasis();
    ScratchArray<double> counts(stack, n);
    // Counted once, before any component moves the positions, so all components of an element
    // share one count.
    CountBlockOctaves(counts.get(), evaluated.get(), in, basis, block, nx, ny);
    ScratchArray<double> values(stack, n);

    const double zeros[4] = {0.0, 0.0, 0.0, 0.0};
    // Elements that are not evaluated, and components past `filled`, keep these zeros.
    for (int e = 0; e < n; ++e)
        Store(results[e], zeros);
    // Holds pointers rather than copies of the arrays, so the loop sees the moved positions on
    // each pass and refills the same `values`.
    OctaveBlock octaves{basis, n, block, in.q.get(), counts.get(), {}, layout.numOwn, values.get()};
    for (int j = 0; j < layout.numOwn; ++j)
        octaves.own[static_cast<std::size_t>(j)] = in.own[j]->get();
    // Some nodes fill only as many components of a Vec4d block as the domain has: in domain 3, w
    // stays 0.
    const int filled = N == 4 && !layout.departures.blockVec4dFillsAll ? domain : N;
    const double none = NoOctavesValue(basis);
    for (int k = 0; k < filled; ++k)
    {
        // The moves are in feature units and add up, as in EvalComponents.
        if (k > 0)
            for (int e = 0; e < n; ++e)
                in.q[e].x += ComponentMove[k - 1];
        (this->*loop.block)(octaves);
        for (int e = 0; e < n; ++e)
            if (evaluated[e])
                Component(results[e], k) = counts[e] > 0.0 ? values[e] * in.scale[e] : none;
    }
}

void FractalNode::SIMDEval(double* results, FunContext* block, int nx, int ny)
{
    BlockEval<double, 1>(results, block, nx, ny);
}

void FractalNode::SIMDEval(Vec2d* results, FunContext* block, int nx, int ny)
{
    BlockEval<Vec2d, 2>(results, block, nx, ny);
}

void FractalNode::SIMDEval(Vec3d* results, FunContext* block, int nx, int ny)
{
    BlockEval<Vec3d, 3>(results, block, nx, ny);
}

void FractalNode::SIMDEval(Vec4d* results, FunContext* block, int nx, int ny)
{
    BlockEval<Vec4d, 4>(results, block, nx, ny);
}

// `From` selects the SIMDEval overload that computes and `To` the Convert overload that follows.
template <class From, class To>
void FractalNode::ConvertBlock(To* results, FunContext* block, int nx, int ny)
{
    // Checked with the final results, so an oversized block goes to the base class in the caller's
    // type before any scratch memory is taken.
    const int n = ScratchBlockSize(results, block, nx, ny);
    if (n == 0)
        return;
    ScratchArray<From> values(ScratchStack(), n);
    SIMDEval(values.get(), block, nx, ny);
    // Every element is converted; those not evaluated hold the zeros BlockEval stored.
    for (int e = 0; e < n; ++e)
        Convert(values[e], results[e]);
}

void FractalNode::SIMDEval(std::string* results, FunContext* block, int nx, int ny)
{
    ConvertBlock<double>(results, block, nx, ny);
}

void FractalNode::SIMDEval(int* results, FunContext* block, int nx, int ny)
{
    ConvertBlock<double>(results, block, nx, ny);
}

// Colours go through Vec3d, so each channel is a fractal at its own moved position.
void FractalNode::SIMDEval(Color* results, FunContext* block, int nx, int ny)
{
    ConvertBlock<Vec3d>(results, block, nx, ny);
}

void FractalNode::SIMDEval(ColorA* results, FunContext* block, int nx, int ny)
{
    ConvertBlock<Vec4d>(results, block, nx, ny);
}

// The four components are copied into the quaternion as they are, without normalising, just as for
// a single point.
void FractalNode::SIMDEval(Quaternion* results, FunContext* block, int nx, int ny)
{
    ConvertBlock<Vec4d>(results, block, nx, ny);
}
