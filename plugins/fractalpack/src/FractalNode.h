#pragma once

#include <array>
#include <string>
#include <vector>

#include "FractalLayout.h"
#include "VornCore/Function.h"
#include "VornCore/Noise.h"
#include "VornUtil/Vec4d.h"

// What the five fractal nodes share: parameters that follow the input domain,
// loading and old parameter versions, the octave count from the footprint,
// the octave loop skeleton and per-point and block evaluation. A node adds its
// parameter table, its octave rule and its version tables.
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
    double OctaveCount() const { return octaveCount; }
    double SpectralWeight(int i) const { return weights[static_cast<std::size_t>(i)]; }
    double StoredRoughness() const { return roughness; }
    int RotatesPerOctave() const { return rotate; }
    int FixedOctaveCount() const { return GetNodeFlag(); }

    // The count below one octave: continuous at 1 and never below 0.01.
    static double Fade(double count);

protected:
    FractalNode(const FractalLayout& layout, const ParamSpec* ownParams, int numOwnParams);

    // Stores the node's own per-point values (layout.pointParams, in order).
    virtual void KeepPointValues(const double* values);

    // The shared octave loop: octave 0, the fade below one octave, the whole
    // octaves and the fraction of the last one. The node's Rule combines them:
    //   First(b)            octave 0 from the basis value b
    //   Fade(c, average)    the value for a count c of 1 or less
    //   Whole(b, f)         a whole octave with spectral factor f
    //   Last(b, f, frac)    the fraction frac of the last octave
    //   Value()             the result
    //   SpectralShift       octave i takes the spectral factor of i - shift
    template <int D, class Rule> double RunOctaves(Rule rule, Vec4d x, FunContext* ctx) const;

    // Old parameter versions: the pieces every node's OldVersionParamLoad uses.
    // Sets a parameter missing from old files and clears its changed mark.
    void SetForOldFiles(int index, int value);
    // Reads the stored records of an old version into their current slots.
    bool ReadOldRecords(int version, VornInputStream& in);
    // Version 1 counted roughness so that H = 1.5 - r; keeps that exponent.
    void ConvertVersion1Roughness();

private:
    struct PointInputs
    {
        Vec4d q;      // scaled position
        Vec4d sf;     // smallest feature
        double inv;   // 1 / largest feature, over the used components
        double scale;
        double detail;
    };

    void MakeParam(const ParamSpec& spec);
    static void ApplyPositionSettings(int index, Param& p);
    // A new position parameter of the type in slot index, holding zeros.
    Param* NewPositionParam(int index, PTYPE type);
    void RestoreMissingPositionParams();
    void RetypePositionParams();
    void ComputeSpectralWeights();
    bool ReadOldRecord(int index, VornInputStream& in);

    Noise* CurrentBasis() const;
    double NoOctavesValue() const;
    double SpectralFactor(int k, FunContext* ctx, bool driven) const;
    bool RoughnessDriven() const;

    PointInputs ReadPoint(FunContext* ctx);
    double PointOctaveCount(const PointInputs& in, double dP, bool vectorResult) const;
    double CapBySmallestFeature(double count, const Vec4d& sf, double inv) const;
    template <int N> void EvalComponents(double* out, FunContext* ctx);
    template <class T, int N> void BlockEval(T* results, FunContext* block, int nx, int ny);
    template <class From, class To> void ConvertBlock(To* results, FunContext* block, int nx, int ny);

    template <int D> double BasisAt(const Vec4d& x, FunContext* ctx) const;
    template <int D> void StepOctave(Vec4d& x) const;

    const FractalLayout& layout;
    int domain = 3;
    double lacunarity;
    double octaveScale = 1.0;
    double octaveCount = 0.0;
    std::array<double, MaxOctaves> weights{};
    double roughness;
    int rotate = 1;
    Noise* basis = nullptr;
    OctaveLoop loop;
};

template <int D>
double FractalNode::BasisAt(const Vec4d& x, FunContext* ctx) const
{
    if constexpr (D == 1)
        return basis->Value1D(x.x, ctx);
    else if constexpr (D == 2)
        return basis->Value2D(Vec2d(x.x, x.y), ctx);
    else if constexpr (D == 3)
        return basis->Value3D(Vec3d(x.x, x.y, x.z), ctx);
    else
        return basis->Value4D(x, ctx);
}

template <int D>
void FractalNode::StepOctave(Vec4d& x) const
{
    // cos and sin of one radian, as the nodes have always used them
    constexpr double C = 0.540302305;
    constexpr double S = 0.841470984;
    for (int k = 0; k < D; ++k)
        x[k] *= lacunarity;
    if constexpr (D >= 2)
    {
        if (!rotate)
            return;
        const double x0 = x.x;
        x.x = C * x0 + S * x.y;
        const double t = C * x.y - S * x0;
        if constexpr (D == 2)
        {
            x.y = t;
        }
        else
        {
            x.y = C * t + S * x.z;
            const double u = C * x.z - S * t;
            if constexpr (D == 3)
            {
                x.z = u;
            }
            else
            {
                x.z = C * u + S * x.w;
                x.w = C * x.w - S * u;
            }
        }
    }
}

template <int D, class Rule>
double FractalNode::RunOctaves(Rule rule, Vec4d x, FunContext* ctx) const
{
    const double c = octaveCount;
    rule.First(BasisAt<D>(x, ctx));
    if (c <= 1.0)
        return rule.Fade(c, basis->Average());
    const bool driven = RoughnessDriven();
    const int n = static_cast<int>(c);
    StepOctave<D>(x);
    for (int i = 1; i < n; ++i)
    {
        rule.Whole(BasisAt<D>(x, ctx), SpectralFactor(i - Rule::SpectralShift, ctx, driven));
        StepOctave<D>(x);
    }
    const double frac = c - n;
    if (frac != 0.0)
        rule.Last(BasisAt<D>(x, ctx), SpectralFactor(n - Rule::SpectralShift, ctx, driven), frac);
    return rule.Value();
}
