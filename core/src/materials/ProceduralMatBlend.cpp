#include "VornCore/MaterialBlends.h"

#include <algorithm>

#include "VornCore/Param.h"

ProceduralMatBlend::ProceduralMatBlend() { SetName(TypeName()); }

ProceduralMatBlend::~ProceduralMatBlend() = default;

unsigned ProceduralMatBlend::ObjectID() const { return ID; }

std::string ProceduralMatBlend::TypeName() const { return "Procedural Blend"; }

void ProceduralMatBlend::TreeChanged() { SimpleMatBlend::TreeChanged(); }

MUITextureLeaf* ProceduralMatBlend::GetTree() const { return nullptr; }

void ProceduralMatBlend::SetTree(MUITextureLeaf*) {}

void ProceduralMatBlend::ConvertToFunction() {}

double ProceduralMatBlend::MixAt(FunContext* ctx) const
{
    const Function* f = GetBlendFunction();
    const Param* p = f != nullptr ? f->GetParam(0) : nullptr;
    if (p == nullptr)
        return 0.5;
    const double t = p->GetDouble(ctx != nullptr ? ctx : ReadContext());
    return t >= 0.0 ? std::min(t, 1.0) : 0.0;
}
