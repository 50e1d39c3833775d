/*
 * Lays one material over another, weighted by a mask parameter. Every colour query ends in Mixed,
 * which fetches both sub-plugs' colours, lit or unlit as asked, and interpolates from the lower
 * one to the layer. A null context means a preview.
 */
#include "VornCore/MaskedMaterialLayer.h"

#include <algorithm>

#include "VornCore/MUIMaterial.h"
#include "VornCore/Param.h"

MaskedMaterialLayer::MaskedMaterialLayer()
{
    SetNumParams(1);
    // Starts at 1, where the layer covers the material below completely.
    auto* mask = new SParam<double>(this, 1.0, 0.0, 1.0);
    mask->SetName("Mask");
    SetParam(MaskIndex, mask);
    SetNumSubPlugs(2);
    SetSubPlugName(BelowSlot, "Material Below");
    SetSubPlugName(LayerSlot, "Layer Material");
    SetName(TypeName());
}

MaskedMaterialLayer::~MaskedMaterialLayer() = default;

unsigned MaskedMaterialLayer::ObjectID() const { return ID; }

std::string MaskedMaterialLayer::TypeName() const { return "Masked Material Layer"; }

void MaskedMaterialLayer::SubPlugType(int slot, std::vector<OTYPEFamilyPair>& accepted) const
{
    if (slot == BelowSlot || slot == LayerSlot)
        accepted.push_back({OT_MATERIAL, 0});
}

int MaskedMaterialLayer::SubPlugCreate(int) const { return 0; }

Color MaskedMaterialLayer::Mixed(FunContext* ctx, bool shaded) const
{
    auto colourOf = [ctx, shaded](Plugged* p, Color& out) {
        auto* m = dynamic_cast<Material*>(p);
        // An empty slot or an inactive material returns false, and out keeps its value.
        if (m == nullptr || !m->IsActive())
            return false;
        if (shaded)
            m->ShadePoint(out, ctx, 0);
        else
            out = ctx != nullptr ? m->SurfaceColour(ctx) : m->PreviewColour();
        out = Defined(out);
        return true;
    };
    Color below, layer;
    const bool hasBelow = colourOf(GetSubPlug(BelowSlot), below);
    const bool hasLayer = colourOf(GetSubPlug(LayerSlot), layer);
    if (!hasBelow && !hasLayer)
    {
        const Color fallback = MUIMaterial::DefaultColour();
        return shaded ? Lit(fallback, ctx, false) : fallback;
    }
    // With one side missing the other shows whole and the mask is not read, so a lone layer shows
    // even at mask 0.
    if (!hasLayer)
        return below;
    if (!hasBelow)
        return layer;
    const Param* p = GetParam(MaskIndex);
    double t = p != nullptr ? p->GetDouble(ctx != nullptr ? ctx : ReadContext()) : 1.0;
    // NaN fails the comparison and becomes 0; 1.7 becomes 1.
    t = t >= 0.0 ? std::min(t, 1.0) : 0.0;
    // With 0.2 below, 0.6 in the layer and t = 0.25, a channel gives 0.2 + 0.4 * 0.25 = 0.3.
    return Color(below.r + (layer.r - below.r) * t, below.g + (layer.g - below.g) * t,
                 below.b + (layer.b - below.b) * t);
}

Color MaskedMaterialLayer::PreviewColour() const { return Mixed(nullptr, false); }

Color MaskedMaterialLayer::SurfaceColour(FunContext* ctx) { return Mixed(ctx, false); }

void MaskedMaterialLayer::ShadePoint(Color& result, FunContext* ctx, int) { result = Defined(Mixed(ctx, true)); }
