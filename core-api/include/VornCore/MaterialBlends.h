#pragma once

#include <memory>

#include "VornCore/Function.h"
#include "VornCore/Material.h"

class MUIMaterial;
class MUITextureLeaf;

// Blend-type codes of material trees (the argument of MUIMaterial::AddBlend
// and SetBlendNode), equal to the registry id of the blend's blend function.
namespace MaterialBlendType
{
constexpr unsigned Average = 0x4000D;
constexpr unsigned Add = 0x40007;
constexpr unsigned Subtract = 0x40008;
constexpr unsigned Multiply = 0x40009;
constexpr unsigned Min = 0x4000B;
constexpr unsigned Max = 0x4000A;
constexpr unsigned Procedural = 0x40003;
constexpr unsigned Altitude = 9;
constexpr unsigned Slope = 10;
// Whether the code names a material blend.
bool IsKnown(unsigned type);
} // namespace MaterialBlendType

// The blend function of an arithmetic or procedural material blend; its
// ObjectID is the blend-type code. The procedural one has parameter 0
// "Blend" (0 input A, 1 input B), driven by the blend's texture leaf.
class MaterialBlendFunction : public Function
{
public:
    explicit MaterialBlendFunction(unsigned type);
    ~MaterialBlendFunction() override;
    unsigned ObjectID() const override;
    std::string TypeName() const override;
    std::string Category() const override;
    void Eval(double& result, FunContext* ctx) override;
    // The two input colours combined at ctx (arithmetic kinds; the
    // procedural kind mixes by parameter 0).
    Color Combine(const Color& a, const Color& b, FunContext* ctx) const;

private:
    unsigned type;
};

// A blend node of a material tree (owned by the tree, in its sub-plug 4 + i):
// mixes input A and input B. Its blend function sits in its own sub-plug 0.
// Plain blends are the six arithmetic kinds.
class SimpleMatBlend : public Material
{
public:
    static constexpr unsigned ID = 0x40020;
    static constexpr int FunctionSlot = 0;

    SimpleMatBlend();
    ~SimpleMatBlend() override;
    unsigned ObjectID() const override;
    std::string TypeName() const override;
    int SubPlugCreate(int slot) const override;
    int SetSubPlug(int slot, Plugged* obj) override;
    Color PreviewColour() const override;
    Color SurfaceColour(FunContext* ctx) override;
    void SIMDSurfaceColour(Color* out, FunContext* block, int nx, int ny) override;
    void SIMDUnshadedColour(Color* out, FunContext* block, int nx, int ny) override;
    void ShadePoint(Color& result, FunContext* ctx, int pass) override;

    // Input A (0) or B (1) as the tree wires it: a leaf material or another
    // blend; null when missing.
    Material* GetInput(int i) const;
    // The object the node preview shows: the blend function.
    ParamObj* GetParamObj();
    Function* GetBlendFunction() const;
    // The blend-type code (the blend function's ObjectID), 0 without one.
    unsigned BlendType() const;
    // The blend's leaf changed: bring the blend up to date.
    virtual void TreeChanged();

    // Called by the tree when it wires the blend.
    void SetPlace(MUIMaterial* tree, int index);

    // A new blend of the kind the type needs, with its blend function; null
    // for an unknown type. Owned by the caller.
    static std::unique_ptr<SimpleMatBlend> Make(unsigned type);

protected:
    // How much of input B to take at ctx (0..1); arithmetic kinds answer -1.
    virtual double MixAt(FunContext* ctx) const;
    // MixAt at every point of a block whose evaluate flag is set.
    virtual void SIMDMixAt(double* shares, FunContext* block, int nx, int ny) const;

private:
    // Colour of one input, shaded or not; false when the input is missing or
    // switched off.
    static bool InputColour(const Material* input, FunContext* ctx, bool shaded, Color& out);
    Color Blend(FunContext* ctx, bool shaded) const;
    // A and B both present, mixed by the share t (below 0: by the blend
    // function's arithmetic).
    Color Combined(const Color& a, const Color& b, double t, FunContext* ctx) const;

    // What the function slot holds, as the kinds shading asks for, worked
    // out when it is set (a checked cast for every sample costs more than
    // the blend); valid while the slot still holds that object.
    struct Kinds
    {
        const Plugged* held = nullptr;
        Function* function = nullptr;
        const MaterialBlendFunction* combiner = nullptr;
    };
    Kinds kinds;
    MUIMaterial* tree = nullptr;
    int index = -1;
};

// Altitude and slope blends: the blend function (registry id 9 or 10) gives
// the share of input B at the point (its Share, through its own curve
// holder 0).
class CurveMatBlend : public SimpleMatBlend
{
public:
    static constexpr unsigned ID = 0x40021;

    CurveMatBlend();
    ~CurveMatBlend() override;
    unsigned ObjectID() const override;
    std::string TypeName() const override;
    // The object holding the blend curve (curve holder 0): the blend function.
    ParamObj* GetCurveObject() const;

protected:
    double MixAt(FunContext* ctx) const override;
    void SIMDMixAt(double* shares, FunContext* block, int nx, int ny) const override;
};

// A blend mixed by a texture leaf: the world leaf drives parameter 0 of the
// blend function (0x40003); the share of input B is the leaf's value.
class ProceduralMatBlend : public SimpleMatBlend
{
public:
    static constexpr unsigned ID = 0x40022;

    ProceduralMatBlend();
    ~ProceduralMatBlend() override;
    unsigned ObjectID() const override;
    std::string TypeName() const override;
    void TreeChanged() override;

    MUITextureLeaf* GetTree() const;
    // Drives the blend by the leaf (null: by the parameter's own value).
    void SetTree(MUITextureLeaf* leaf);
    // Replaces a procedural leaf by a converted one whose general function
    // is a copy of the leaf's output; the old leaf stays in the world.
    void ConvertToFunction();
    // Drives the blend by a new world leaf with a driver fractal (id 1):
    // what a new procedural blend starts with.
    void GiveNewLeaf();

protected:
    double MixAt(FunContext* ctx) const override;
    void SIMDMixAt(double* shares, FunContext* block, int nx, int ny) const override;
};
