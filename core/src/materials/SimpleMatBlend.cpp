#include "VornCore/MaterialBlends.h"

#include "VornCore/Core.h"
#include "VornCore/MUIMaterial.h"
#include "VornCore/FunContext.h"
#include "VornCore/Param.h"

#include <vector>

SimpleMatBlend::SimpleMatBlend()
{
    SetNumSubPlugs(1);
    SetSubPlugName(FunctionSlot, "Blend Function");
    SetName(TypeName());
}

SimpleMatBlend::~SimpleMatBlend() = default;

unsigned SimpleMatBlend::ObjectID() const { return ID; }

std::string SimpleMatBlend::TypeName() const { return "Blend"; }

int SimpleMatBlend::SubPlugCreate(int slot) const { return slot == FunctionSlot ? 1 : 0; }

Material* SimpleMatBlend::GetInput(int i) const { return tree != nullptr ? tree->BlendInput(index, i) : nullptr; }

ParamObj* SimpleMatBlend::GetParamObj() { return GetBlendFunction(); }

int SimpleMatBlend::SetSubPlug(int slot, Plugged* obj)
{
    const int done = Material::SetSubPlug(slot, obj);
    if (done && slot == FunctionSlot)
    {
        auto* function = dynamic_cast<Function*>(obj);
        kinds = Kinds{obj, function, dynamic_cast<const MaterialBlendFunction*>(function)};
    }
    return done;
}

Function* SimpleMatBlend::GetBlendFunction() const
{
    Plugged* held = GetSubPlug(FunctionSlot);
    return held == kinds.held ? kinds.function : dynamic_cast<Function*>(held);
}

unsigned SimpleMatBlend::BlendType() const
{
    const Function* f = GetBlendFunction();
    return f != nullptr ? f->ObjectID() : 0;
}

void SimpleMatBlend::TreeChanged()
{
    if (Function* f = GetBlendFunction())
        f->Update(-1, ReadContext());
    Update(-1, ReadContext());
}

void SimpleMatBlend::SetPlace(MUIMaterial* t, int i)
{
    tree = t;
    index = i;
}

double SimpleMatBlend::MixAt(FunContext*) const { return -1.0; }

bool SimpleMatBlend::InputColour(const Material* input, FunContext* ctx, bool shaded, Color& out)
{
    if (input == nullptr || !input->IsActive())
        return false;
    // Evaluation reads the input and changes nothing; the colour calls are
    // not const only for plug-in materials' sake.
    auto* m = const_cast<Material*>(input);
    if (shaded)
        m->ShadePoint(out, ctx, 0);
    else
        out = m->SurfaceColour(ctx);
    out = Defined(out);
    return true;
}

Color SimpleMatBlend::Blend(FunContext* ctx, bool shaded) const
{
    // A share of exactly 0 or 1 needs only one input: the other may be a
    // whole texture the land would evaluate for nothing.
    const double t = MixAt(ctx);
    const bool wantA = t != 1.0;
    const bool wantB = t != 0.0;
    Color a, b;
    const bool hasA = wantA && InputColour(GetInput(0), ctx, shaded, a);
    const bool hasB = wantB && InputColour(GetInput(1), ctx, shaded, b);
    if (!hasA && !hasB)
    {
        // The one input wanted is missing: the other stands in, as it does
        // for any blend with one input.
        if (wantA != wantB && InputColour(GetInput(wantA ? 1 : 0), ctx, shaded, wantA ? b : a))
            return wantA ? b : a;
        const Color fallback = MUIMaterial::DefaultColour();
        return shaded ? Lit(fallback, ctx, false) : fallback;
    }
    if (!hasA)
        return b;
    if (!hasB)
        return a;
    return Combined(a, b, t, ctx);
}

Color SimpleMatBlend::Combined(const Color& a, const Color& b, double t, FunContext* ctx) const
{
    if (t < 0.0)
    {
        const MaterialBlendFunction* f = GetSubPlug(FunctionSlot) == kinds.held
                                             ? kinds.combiner
                                             : dynamic_cast<const MaterialBlendFunction*>(GetBlendFunction());
        if (f != nullptr)
            return Defined(f->Combine(a, b, ctx));
        return Color((a.r + b.r) * 0.5, (a.g + b.g) * 0.5, (a.b + b.b) * 0.5);
    }
    return Color(a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t);
}

void SimpleMatBlend::SIMDMixAt(double* shares, FunContext* block, int nx, int ny) const
{
    for (int k = 0; k < nx * ny; ++k)
        if (block[k].evaluate != 0)
            shares[k] = MixAt(&block[k]);
}

// Blend at every point of a block: each input is evaluated as one block
// where any point needs it, and mixed as Blend decides point by point.
// The surface answers unlit: SIMDSurfaceColour gives only defined colours.
void SimpleMatBlend::SIMDUnshadedColour(Color* out, FunContext* block, int nx, int ny)
{
    SIMDSurfaceColour(out, block, nx, ny);
}

void SimpleMatBlend::SIMDSurfaceColour(Color* out, FunContext* block, int nx, int ny)
{
    const int n = nx * ny;
    std::vector<double> shares(static_cast<std::size_t>(n), 0.0);
    SIMDMixAt(shares.data(), block, nx, ny);
    const Material* inputs[2] = {GetInput(0), GetInput(1)};
    const bool usable[2] = {inputs[0] != nullptr && inputs[0]->IsActive(), inputs[1] != nullptr && inputs[1]->IsActive()};
    std::vector<Color> colours[2];
    for (int i = 0; i < 2; ++i)
    {
        if (!usable[i])
            continue;
        // An input is wanted where the share leaves it a part, or where it
        // stands in for the other input that is missing. Wanted anywhere, it
        // is evaluated at every point of the block: textures measure their
        // footprint against the evaluated neighbours.
        const double excluded = i == 0 ? 1.0 : 0.0;
        bool wanted = false;
        for (int k = 0; k < n && !wanted; ++k)
            wanted = block[k].evaluate != 0 && (shares[static_cast<std::size_t>(k)] != excluded || !usable[1 - i]);
        if (!wanted)
            continue;
        colours[i].resize(static_cast<std::size_t>(n));
        const_cast<Material*>(inputs[i])->SIMDSurfaceColour(colours[i].data(), block, nx, ny);
    }
    for (int k = 0; k < n; ++k)
    {
        if (block[k].evaluate == 0)
            continue;
        const double t = shares[static_cast<std::size_t>(k)];
        const bool wantA = t != 1.0;
        const bool wantB = t != 0.0;
        const bool hasA = wantA && usable[0];
        const bool hasB = wantB && usable[1];
        // An input evaluated at all was evaluated at every point of the block.
        const auto at = [k](const std::vector<Color>& c) {
            return c.empty() ? Color() : Defined(c[static_cast<std::size_t>(k)]);
        };
        const Color a = at(colours[0]);
        const Color b = at(colours[1]);
        if (!hasA && !hasB)
        {
            if (wantA != wantB && usable[wantA ? 1 : 0])
                out[k] = wantA ? b : a;
            else
                out[k] = MUIMaterial::DefaultColour();
            continue;
        }
        if (!hasA)
            out[k] = b;
        else if (!hasB)
            out[k] = a;
        else
            out[k] = Combined(a, b, t, &block[k]);
    }
}

Color SimpleMatBlend::PreviewColour() const { return Blend(nullptr, false); }

Color SimpleMatBlend::SurfaceColour(FunContext* ctx) { return Blend(ctx, false); }

void SimpleMatBlend::ShadePoint(Color& result, FunContext* ctx, int) { result = Defined(Blend(ctx, true)); }

std::unique_ptr<SimpleMatBlend> SimpleMatBlend::Make(unsigned type)
{
    if (!MaterialBlendType::IsKnown(type) || globalCore == nullptr)
        return nullptr;
    std::unique_ptr<Plugged> made(globalCore->Registry().Create(type));
    if (dynamic_cast<Function*>(made.get()) == nullptr)
        return nullptr;
    std::unique_ptr<SimpleMatBlend> blend;
    if (type == MaterialBlendType::Altitude || type == MaterialBlendType::Slope)
    {
        auto* band = static_cast<Function*>(made.get());
        for (int i = 0; i < 2 && i < band->NumParams(); ++i)
            if (Param* p = band->GetParam(i))
                p->Set(static_cast<double>(i), ReadContext());
        blend = std::make_unique<CurveMatBlend>();
    }
    else if (type == MaterialBlendType::Procedural)
        blend = std::make_unique<ProceduralMatBlend>();
    else
        blend = std::make_unique<SimpleMatBlend>();
    blend->SetSubPlug(FunctionSlot, made.release());
    if (auto* procedural = dynamic_cast<ProceduralMatBlend*>(blend.get()))
        procedural->GiveNewLeaf();
    return blend;
}
