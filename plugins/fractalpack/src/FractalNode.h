#pragma once

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <string>
#include <vector>

#include "BasisPoint.h"
#include "FractalLanes.h"
#include "FractalLayout.h"
#include "OctaveBlock.h"
#include "OctaveRun.h"
#include "ScratchArray.h"
#include "SpectralFactors.h"
#include "VornCore/Function.h"
#include "VornCore/Noise.h"
#include "VornCore/OctaveStep.h"
#include "VornUtil/Vec4d.h"

struct ParamSpec;

// What the five fractal nodes share: parameters that follow the input domain,
// loading and old parameter versions, the octave count from the footprint,
// the octave loops and per-point and block evaluation. A node adds its
// layout (identity, own parameters, departures, old versions) and its
// octave rule.
class FractalNode : public Function
{
public:
    static constexpr int MaxOctaves = 64;
    static constexpr int PositionIndex = 0;
    static constexpr int LargestFeatureIndex = 1;
    static constexpr int SmallestFeatureIndex = 2;
    static constexpr int OffsetIndex = 3;
    static constexpr int ResultScaleIndex = 4;
    static constexpr int RoughnessIndex = 5;
    static constexpr int DetailIndex = 6;

    ~FractalNode() override;

    unsigned ObjectID() const override;
    OTYPE ObjectType() const override;
    std::string TypeName() const override;
    int Load(VornInputStream& in) override;

    void Update(int index, FunContext* ctx) override;
    void CreateDefaultParameter(int index, PTYPE type) override;
    void SubPlugType(int slot, std::vector<OTYPEFamilyPair>& accepted) const override;
    int ParamVersion() const override;
    int OldVersionParamLoad(int version, VornInputStream& in) override;
    int OldVersionNumParams(int version) const override;
    int ParamVersionConvert(int version, int index) const override;

    std::string Category() const override;

    void Eval(std::string& result, FunContext* ctx) override;
    void Eval(ColorA& result, FunContext* ctx) override;
    void Eval(Color& result, FunContext* ctx) override;
    void Eval(Quaternion& result, FunContext* ctx) override;
    void Eval(Vec4d& result, FunContext* ctx) override;
    void Eval(Vec3d& result, FunContext* ctx) override;
    void Eval(Vec2d& result, FunContext* ctx) override;
    void Eval(double& result, FunContext* ctx) override;
    void Eval(int& result, FunContext* ctx) override;

    void SIMDEval(std::string* results, FunContext* block, int nx, int ny) override;
    void SIMDEval(ColorA* results, FunContext* block, int nx, int ny) override;
    void SIMDEval(Color* results, FunContext* block, int nx, int ny) override;
    void SIMDEval(Quaternion* results, FunContext* block, int nx, int ny) override;
    void SIMDEval(Vec4d* results, FunContext* block, int nx, int ny) override;
    void SIMDEval(Vec3d* results, FunContext* block, int nx, int ny) override;
    void SIMDEval(Vec2d* results, FunContext* block, int nx, int ny) override;
    void SIMDEval(double* results, FunContext* block, int nx, int ny) override;
    void SIMDEval(int* results, FunContext* block, int nx, int ny) override;

    int FileBased() const override;

    // The evaluation state, readable for tests and tools.
    int InputDomain() const { return domain; }
    double OctaveScale() const { return octaveScale; }
    // The count of the latest evaluation (of the last element of a block).
    // Kept for tests and tools only: under concurrent evaluation it is any
    // one thread's.
    double OctaveCount() const { return octaveCount.load(std::memory_order_relaxed); }
    double SpectralWeight(int i) const { return weights[static_cast<std::size_t>(i)]; }
    double StoredRoughness() const { return roughness; }
    int RotatesPerOctave() const { return rotate; }
    int FixedOctaveCount() const { return GetNodeFlag(); }

    // The count below one octave: continuous at 1 and never below 0.01.
    static double Fade(double count) { return count < 1.0 ? std::exp(count - 1.0) * 0.99 + 0.01 : count; }

protected:
    explicit FractalNode(const FractalLayout& layout);

    // A node's octave loops in the four input domains, from its rule. The
    // rule is built from the node's own per-point values (layout.own, in
    // order) and combines the octaves:
    //   First(b)            octave 0 from the basis value b
    //   Fade(c, average)    the value for a count c of 1 or less
    //   Whole(b, f)         a whole octave with spectral factor f
    //   Last(b, f, frac)    the fraction frac of the last octave
    //   Value()             the result
    //   SpectralShift       octave i takes the spectral factor of i - shift
    // A rule that differs by domain is given as a template over the domain.
    template <class Rule> static constexpr std::array<DomainLoops, 4> LoopsOf();
    template <template <int> class Rule> static constexpr std::array<DomainLoops, 4> LoopsOf();

private:
    struct PointInputs
    {
        Vec4d q;      // scaled position
        Vec4d sf;     // smallest feature
        double inv;   // 1 / largest feature, over the used components
        double scale;
        double detail;
        std::array<double, 3> own;   // the node's own per-point values
    };
    struct BlockInputs;

    // Block elements taken through all their octaves at once: large blocks
    // keep their positions and rule states in cache and on a small stack.
    static constexpr int BlockTile = 1024;

    template <class Rule>
    struct AlikeInEveryDomain
    {
        template <int>
        using In = Rule;
    };

    void MakeParams();
    void MakeParam(const ParamSpec& entry);
    static void ApplyPositionSettings(int index, Param& p);
    // A new position parameter of the type in slot index, holding zeros.
    Param* NewPositionParam(int index, PTYPE type);
    void RestoreMissingPositionParams();
    void RetypePositionParams();
    void ComputeSpectralWeights();
    // Sets a parameter missing from old files and clears its changed mark.
    void SetForOldFiles(int index, int value);
    // Reads the stored records of an old version into their current slots.
    bool ReadOldRecords(int version, VornInputStream& in);
    bool ReadOldRecord(int index, VornInputStream& in);
    // Version 1 counted roughness so that H = 1.5 - r; keeps that exponent.
    void ConvertVersion1Roughness();

    static MemStack& ScratchStack();
    Noise* CurrentBasis() const;
    double NoOctavesValue(const Noise* basis) const;
    SpectralFactors Factors() const;
    // The exponent of a point's spectral factors where a function drives the
    // roughness and the point has octaves beyond the first; 0 otherwise.
    double RoughnessExponent(const SpectralFactors& factors, double count, FunContext* ctx) const;

    PointInputs ReadPoint(FunContext* ctx);
    double PointOctaveCount(const PointInputs& in, double dP, bool vectorResult) const;
    // The count "Smallest Feature" caps the octaves at; +infinity where it caps none.
    double SmallestFeatureCap(const Vec4d& sf, double inv) const;
    template <int N> void EvalComponents(double* out, FunContext* ctx);

    // 0 for an empty block, and for one too large for the scratch stack,
    // which is then evaluated point by point.
    template <class T> int ScratchBlockSize(T* results, FunContext* block, int nx, int ny);
    template <class T, int N> void BlockEval(T* results, FunContext* block, int nx, int ny);
    void SharedBlockInputs(bool shared[4]) const;
    void ReadBlock(BlockInputs& in, FunContext* block, int nx, int ny) const;
    void ScaleBlockPositions(BlockInputs& in, int n) const;
    void CountBlockOctaves(double* counts, const bool* evaluated, const BlockInputs& in, const Noise* basis,
                           const FunContext* block, int nx, int ny);
    template <class From, class To> void ConvertBlock(To* results, FunContext* block, int nx, int ny);

    template <class Rule, int D>
    double RunOctaves(const Noise& basis, const Vec4d& q, double count, const double* own, FunContext* ctx) const;
    template <class Rule, int D> void RunBlock(const OctaveBlock& block) const;
    template <int D> void RunTile(const OctaveBlock& tile, const RuleLanes& lanes, int spectralShift) const;
    // The first address from p on that lane groups may start at.
    static void* AlignedForLanes(unsigned char* p);
    // Scales and (where switched on) rotates n positions to the next octave.
    template <int D, class P> void StepOctaves(P* x, int n) const;

    const FractalLayout& layout;
    int domain = 3;
    double lacunarity;
    double octaveScale = 1.0;
    // Evaluation writes nothing else into the node (see the member rule of
    // the core's README), so blocks may be evaluated on several threads.
    std::atomic<double> octaveCount{0.0};
    std::array<double, MaxOctaves> weights{};
    double roughness;
    int rotate = 1;
    DomainLoops loop;
};

template <class Rule>
constexpr std::array<DomainLoops, 4> FractalNode::LoopsOf()
{
    return LoopsOf<AlikeInEveryDomain<Rule>::template In>();
}

template <template <int> class Rule>
constexpr std::array<DomainLoops, 4> FractalNode::LoopsOf()
{
    return {{
        {&FractalNode::RunOctaves<Rule<1>, 1>, &FractalNode::RunBlock<Rule<1>, 1>},
        {&FractalNode::RunOctaves<Rule<2>, 2>, &FractalNode::RunBlock<Rule<2>, 2>},
        {&FractalNode::RunOctaves<Rule<3>, 3>, &FractalNode::RunBlock<Rule<3>, 3>},
        {&FractalNode::RunOctaves<Rule<4>, 4>, &FractalNode::RunBlock<Rule<4>, 4>},
    }};
}

template <int D, class P>
void FractalNode::StepOctaves(P* x, int n) const
{
    if constexpr (D == 1)
        OctaveStep::Step(x, n, lacunarity);
    else
        OctaveStep::Step(x, n, lacunarity, rotate != 0);
}

template <class Rule, int D>
double FractalNode::RunOctaves(const Noise& basis, const Vec4d& q, double count, const double* own,
                               FunContext* ctx) const
{
    const SpectralFactors factors = Factors();
    OctaveRun<Rule> run(Rule(own), count, RoughnessExponent(factors, count, ctx));
    auto x = BasisPoint<D>::From(q);
    for (int i = 0; run.Needs(i); ++i)
    {
        if (i > 0)
            StepOctaves<D>(&x, 1);
        run.Take(i, BasisValue(basis, x, ctx), factors);
    }
    return run.Value(basis);
}

template <class Rule, int D>
void FractalNode::RunBlock(const OctaveBlock& block) const
{
    const RuleLanes& lanes = ActiveFractalLanes().Of<Rule>();
    for (int first = 0; first < block.n; first += BlockTile)
        RunTile<D>(block.Part(first, std::min(BlockTile, block.n - first)), lanes, Rule::SpectralShift);
}

// Octave by octave over the tile: the basis takes each run of elements that
// need the octave at once, then the rule's lanes take their values
// (FractalLanes.h). Lanes past their count keep their state.
template <int D>
void FractalNode::RunTile(const OctaveBlock& tile, const RuleLanes& lanes, int spectralShift) const
{
    const int n = tile.n;
    const int groups = (n + lanes.width - 1) / lanes.width;
    const int padded = groups * lanes.width;
    const SpectralFactors factors = Factors();
    MemStack& stack = ScratchStack();
    ScratchArray<unsigned char> states(stack, groups * lanes.groupBytes + LaneAlignment);
    ScratchArray<typename BasisPoint<D>::Type> x(stack, n);
    ScratchArray<double> values(stack, padded);
    ScratchArray<double> exponents(stack, factors.driven ? n : 0);
    ScratchArray<double> laneFactors(stack, factors.driven ? padded : 0);
    for (int e = 0; e < n; ++e)
    {
        const bool counted = tile.Counted(e);
        x[e] = BasisPoint<D>::From(counted ? tile.start[e] : Vec4d(0.0));
        if (factors.driven && counted)
            exponents[e] = RoughnessExponent(factors, tile.counts[e], &tile.contexts[e]);
    }
    void* const groupStates = AlignedForLanes(states.get());
    OctaveRange range{};
    lanes.start(groupStates, n, tile.counts, tile.own.data(), tile.numOwn, range);
    // Below the fewest count (0 where an element is not counted) every
    // element needs the octave in full.
    const double most = range.most;
    const double fewest = range.fewest;
    if (most <= 0.0)
        return;
    std::fill(values.get(), values.get() + padded, 0.0);
    if (factors.driven)
        std::fill(laneFactors.get(), laneFactors.get() + padded, 0.0);
    for (int i = 0; i < most; ++i)
    {
        if (i < fewest)
        {
            BasisBlock(*tile.basis, x.get(), values.get(), n, tile.contexts);
        }
        else
        {
            tile.ForEachRunNeeding(i, [&](int first, int m) {
                BasisBlock(*tile.basis, &x[first], &values[first], m, &tile.contexts[first]);
            });
        }
        const int k = i - spectralShift;
        if (factors.driven && i > 0)
            for (int e = 0; e < n; ++e)
                if (tile.Needs(e, i))
                    laneFactors[e] = factors(k, exponents[e]);
        const double shared = i > 0 && !factors.driven ? factors(k, 0.0) : 0.0;
        lanes.take(groupStates, groups, i, values.get(), factors.driven ? laneFactors.get() : nullptr, shared,
                   i > 0 && i < static_cast<int>(fewest));
        // Elements past their last octave move along too: the step is one
        // vector kernel over the tile, and their positions are not read again.
        if (i + 1 < most)
            StepOctaves<D>(x.get(), n);
    }
    lanes.finish(groupStates, n, tile.basis->Average(), tile.out);
}
