#pragma once

#include "VornCore/Material.h"

// A material laid over another where a texture leaf says so: sub-plug 0 the
// material below, sub-plug 1 the layer's own material (both world materials
// the layer refers to; either may be empty), parameter 0 "Mask" the share of
// the layer's own material (0..1), driven by a leaf evaluator (id 19).
// Without its own material the layer shows the one below.
class MaskedMaterialLayer : public Material
{
public:
    static constexpr unsigned ID = 0x4000C;
    static constexpr int BelowSlot = 0;
    static constexpr int LayerSlot = 1;
    static constexpr int MaskIndex = 0;

    MaskedMaterialLayer();
    ~MaskedMaterialLayer() override;
    unsigned ObjectID() const override;
    std::string TypeName() const override;
    Color PreviewColour() const override;
    Color SurfaceColour(FunContext* ctx) override;
    void ShadePoint(Color& result, FunContext* ctx, int pass) override;
    void SubPlugType(int slot, std::vector<OTYPEFamilyPair>& accepted) const override;
    int SubPlugCreate(int slot) const override;

private:
    Color Mixed(FunContext* ctx, bool shaded) const;
};
