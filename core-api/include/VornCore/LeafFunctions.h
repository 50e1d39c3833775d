#pragma once

#include <memory>

#include "VornCore/Function.h"

class CurveHolder;
class Gradient;

// The core's functions of texture leaves, leaf masks and texture blends.
// Their registry ids:
namespace LeafFunctionIds
{
constexpr unsigned DriverFractal = 1;
constexpr unsigned MaskInput = 2;
constexpr unsigned MaskBlend = 5;
constexpr unsigned ProceduralBlend = 8;
constexpr unsigned AltitudeBlend = 9;
constexpr unsigned SlopeBlend = 10;
constexpr unsigned LeafEvaluator = 19;
constexpr unsigned ScatterfallCoordinates = 20;
constexpr unsigned OutputControl = 23;
constexpr unsigned AverageBlend = 0x1E;
constexpr unsigned PlanetCoordinates = 0x70001;
constexpr unsigned AltitudeCoordinates = 0x70009;
constexpr unsigned SlopeCoordinates = 0x7000A;
} // namespace LeafFunctionIds

// Usage-flag bits read by the kick-stand lists.
namespace UsageBits
{
constexpr int CoordinatesForTrees = 0x1;
constexpr int CoordinatesForLeaves = 0x2;
constexpr int Fractal = 0x4;
constexpr int Distortion = 0x8;
constexpr int ForTerrain = 0x20;
// A fractal whose colours are its own (an image): a colour leaf shows them.
constexpr int ColourSource = 0x100;
} // namespace UsageBits

// Id 1: a fractal sum of its basis (sub-plug 0 "Basis Function", creating,
// type 16) at parameter 0 "Position" (a leaf drives it with its
// coordinates): 1 "Size" (feature size), 2 "Offset" (added to the scaled
// position), 3 "Octaves" (int). Values in about [-1, 1].
class DriverFractal : public Function
{
public:
    static constexpr unsigned ID = LeafFunctionIds::DriverFractal;
    DriverFractal();
    unsigned ObjectID() const override;
    std::string TypeName() const override;
    std::string Category() const override;
    int SubPlugCreate(int slot) const override;
    void SubPlugType(int slot, std::vector<OTYPEFamilyPair>& accepted) const override;
    // Refuses (0) an object of another kind than SubPlugType names.
    int SetSubPlug(int slot, Plugged* obj) override;
    void Eval(double& result, FunContext* ctx) override;
};

// Id 2: the strength of a leaf mask: parameter 0 "Strength" (1).
class LeafMaskInput : public Function
{
public:
    static constexpr unsigned ID = LeafFunctionIds::MaskInput;
    LeafMaskInput();
    unsigned ObjectID() const override;
    std::string TypeName() const override;
    std::string Category() const override;
    void Eval(double& result, FunContext* ctx) override;
};

// The blends of two inputs by a share of B: parameters 0 and 1 the inputs
// (of whatever type the owner creates them with), 2 "Low" and 3 "High" (the
// share rises linearly from 0 at Low to 1 at High), 4 the share itself.
// Result A + (B - A) * share in every type; a share that is not a number
// counts as 0.
class ShareBlendFunction : public Function
{
public:
    ShareBlendFunction();
    std::string Category() const override;
    // The share of B at ctx, in [0, 1].
    virtual double Share(FunContext* ctx);
    // Share at every point of a block whose evaluate flag is set.
    virtual void SIMDShare(double* shares, FunContext* block, int nx, int ny);
    void Eval(ColorA& result, FunContext* ctx) override;
    void Eval(Color& result, FunContext* ctx) override;
    void Eval(Vec4d& result, FunContext* ctx) override;
    void Eval(Vec3d& result, FunContext* ctx) override;
    void Eval(Vec2d& result, FunContext* ctx) override;
    void Eval(double& result, FunContext* ctx) override;
    void SIMDEval(Color* results, FunContext* block, int nx, int ny) override;
    void SIMDEval(double* results, FunContext* block, int nx, int ny) override;
    void CreateDefaultParameter(int index, PTYPE type) override;
    // The inputs come back in the types they were saved with.
    int Load(VornInputStream& in) override;

protected:
    double Ramp(double x, FunContext* ctx);
};

// Id 5: the leaf-mask blend; parameter 4 "Mask" driven by a leaf evaluator.
class LeafMaskBlend : public ShareBlendFunction
{
public:
    static constexpr unsigned ID = LeafFunctionIds::MaskBlend;
    LeafMaskBlend();
    unsigned ObjectID() const override;
    std::string TypeName() const override;
};

// Id 8: the procedural texture blend; parameter 4 "Blend" driven by the
// blend's tree leaf.
class ProceduralBlendFunction : public ShareBlendFunction
{
public:
    static constexpr unsigned ID = LeafFunctionIds::ProceduralBlend;
    ProceduralBlendFunction();
    unsigned ObjectID() const override;
    std::string TypeName() const override;
    // A value leaf drives the blend by its [0, 1] position, not its value.
    double Share(FunContext* ctx) override;
    void SIMDShare(double* shares, FunContext* block, int nx, int ny) override;
};

// Ids 9 and 10: B takes over where the ground's altitude (9) or slope (10,
// 0 flat .. 1 vertical) lies in the band from parameter 2 "Low" to parameter
// 3 "High" (B alone inside the band); parameter 4 "Softness" fades B out
// beyond both edges over that fraction of the band's width. Curve holder 0 maps the share (0..1) before it is used. Material
// blends of the same types ask Share for their weight.
class BandBlendFunction : public ShareBlendFunction
{
public:
    BandBlendFunction(double low, double high);
    ~BandBlendFunction() override;
    Plugged* Clone(int a, int b) override;
    double Share(FunContext* ctx) override;
    int NumCurves() const override;
    CurveHolder* GetCurve(int i) const override;
    // What the band measures at ctx.
    virtual double Measure(const FunContext* ctx) const = 0;

private:
    std::unique_ptr<CurveHolder> curve;
};

class AltitudeBlendFunction : public BandBlendFunction
{
public:
    static constexpr unsigned ID = LeafFunctionIds::AltitudeBlend;
    AltitudeBlendFunction();
    unsigned ObjectID() const override;
    std::string TypeName() const override;
    double Measure(const FunContext* ctx) const override;
};

class SlopeBlendFunction : public BandBlendFunction
{
public:
    static constexpr unsigned ID = LeafFunctionIds::SlopeBlend;
    SlopeBlendFunction();
    unsigned ObjectID() const override;
    std::string TypeName() const override;
    double Measure(const FunContext* ctx) const override;
};

// Id 0x1E: the average of parameters 0 and 1.
class AverageBlendFunction : public ShareBlendFunction
{
public:
    static constexpr unsigned ID = LeafFunctionIds::AverageBlend;
    AverageBlendFunction();
    unsigned ObjectID() const override;
    std::string TypeName() const override;
    double Share(FunContext* ctx) override;
};

// Id 19: the leaf's value as a mask in [0, 1] (a colour leaf's luminance)
// times parameter 0 (driven by an id-2 function); sub-plug 0 (sharing) the
// leaf: a texture leaf, or a Scatterfall area whose AreaMask is the value.
// 0 without a leaf.
class LeafEvaluator : public Function
{
public:
    static constexpr unsigned ID = LeafFunctionIds::LeafEvaluator;
    LeafEvaluator();
    unsigned ObjectID() const override;
    std::string TypeName() const override;
    std::string Category() const override;
    int SubPlugCreate(int slot) const override;
    void SubPlugType(int slot, std::vector<OTYPEFamilyPair>& accepted) const override;
    // Refuses (0) an object of another kind than SubPlugType names.
    int SetSubPlug(int slot, Plugged* obj) override;
    void Eval(double& result, FunContext* ctx) override;
};

// Id 23: a leaf's output control: sub-plug 0 (sharing) the procedural leaf
// whose raw value it maps. A colour leaf's value is its position in [0, 1]
// (curve holder 0 over the raw input range -1..1), coloured by gradient 0,
// or the fractal's own colour when it has some (MUITextureLeaf::
// HasOwnColours); a value leaf's value is the raw value itself, so a height
// keeps its metres. Blends and masks driven by a value leaf ask AsShare for the
// position instead.
class OutputControl : public Function
{
public:
    static constexpr unsigned ID = LeafFunctionIds::OutputControl;
    OutputControl();
    ~OutputControl() override;
    Plugged* Clone(int a, int b) override;
    unsigned ObjectID() const override;
    std::string TypeName() const override;
    std::string Category() const override;
    int NumCurves() const override;
    CurveHolder* GetCurve(int i) const override;
    int NumGradients() const override;
    Gradient* GetGradient(int i) const override;
    int SubPlugCreate(int slot) const override;
    void SubPlugType(int slot, std::vector<OTYPEFamilyPair>& accepted) const override;
    // Refuses (0) an object of another kind than SubPlugType names.
    int SetSubPlug(int slot, Plugged* obj) override;
    void Eval(Color& result, FunContext* ctx) override;
    void Eval(double& result, FunContext* ctx) override;
    void SIMDEval(Color* results, FunContext* block, int nx, int ny) override;
    void SIMDEval(double* results, FunContext* block, int nx, int ny) override;
    // The position in [0, 1] of a raw value.
    double MapValue(double raw) const;
    // value as read from source, as a share in [0, 1]: the raw value of a
    // value leaf (or of its output control, kept by a converted leaf)
    // becomes its position; anything else stays as it is.
    static double AsShare(const Function* source, double value);
    Color Colour(double mapped) const;

private:
    std::unique_ptr<CurveHolder> curve;
    std::unique_ptr<Gradient> gradient;
};

// Coordinates kinds: Eval(Vec3d) answers the point in texture space, Eval(Vec2d)
// its first two components (a 2-D point input, such as an image's).
class CoordinatesFunction : public Function
{
public:
    explicit CoordinatesFunction(int flags);
    std::string Category() const override;
    void Eval(Vec4d& result, FunContext* ctx) override;
    void Eval(Vec3d& result, FunContext* ctx) override;
    void Eval(Vec2d& result, FunContext* ctx) override;
    void Eval(double& result, FunContext* ctx) override;
    virtual Vec3d Coordinates(const FunContext* ctx) const = 0;
};

// 0x70001: the point's position scaled by parameter 0 "Scale".
class PlanetCoordinates : public CoordinatesFunction
{
public:
    static constexpr unsigned ID = LeafFunctionIds::PlanetCoordinates;
    PlanetCoordinates();
    unsigned ObjectID() const override;
    std::string TypeName() const override;
    Vec3d Coordinates(const FunContext* ctx) const override;
};

// 0x70009: (altitude / parameter 0 "Range", 0, 0) plus the position scaled
// by parameter 1 "Scale" times parameter 2 "Variation".
class AltitudeCoordinates : public CoordinatesFunction
{
public:
    static constexpr unsigned ID = LeafFunctionIds::AltitudeCoordinates;
    AltitudeCoordinates();
    unsigned ObjectID() const override;
    std::string TypeName() const override;
    Vec3d Coordinates(const FunContext* ctx) const override;
};

// 0x7000A: (slope, 0, 0), slope 0 flat .. 1 vertical.
class SlopeCoordinates : public CoordinatesFunction
{
public:
    static constexpr unsigned ID = LeafFunctionIds::SlopeCoordinates;
    SlopeCoordinates();
    unsigned ObjectID() const override;
    std::string TypeName() const override;
    Vec3d Coordinates(const FunContext* ctx) const override;
};

// 20: the point in a Scatterfall object's local square (sub-plug 0, sharing):
// (u, v, 0) with u, v in [-1, 1] across the square.
class ScatterfallCoordinates : public CoordinatesFunction
{
public:
    static constexpr unsigned ID = LeafFunctionIds::ScatterfallCoordinates;
    ScatterfallCoordinates();
    unsigned ObjectID() const override;
    std::string TypeName() const override;
    int SubPlugCreate(int slot) const override;
    void SubPlugType(int slot, std::vector<OTYPEFamilyPair>& accepted) const override;
    // Refuses (0) an object of another kind than SubPlugType names.
    int SetSubPlug(int slot, Plugged* obj) override;
    Vec3d Coordinates(const FunContext* ctx) const override;
};
