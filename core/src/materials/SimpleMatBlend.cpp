#include "VornCore/MaterialBlends.h"

#include "VornCore/Core.h"
#include "VornCore/MUIMaterial.h"
#include "VornCore/Param.h"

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
