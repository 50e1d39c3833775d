#pragma once

#include "VornCore/Material.h"

// The standard component material: a colour (which a texture may drive) with
// a highlight. The leaf kind of material trees.
//
// Shading at a point with unit normal N, unit vector V towards the viewer
// (-ctx.direction) and for each light of ctx's list with colour Lc:
//   ambient light:   C * Lc
//   directed light:  C * Lc * max(0, N.L) + S * Lc * max(0, N.H)^P when N.L > 0
// with L the unit vector towards the light, H = normalise(L + V), C the
// colour (parameter 0), S the specular colour (1), P the specular power (2,
// at least 1).
class StandardMaterial : public Material
{
public:
    static constexpr unsigned ID = 0x40002;
    static constexpr int ColourIndex = 0;
    static constexpr int SpecularColourIndex = 1;
    static constexpr int SpecularPowerIndex = 2;

    StandardMaterial();
    ~StandardMaterial() override;
    unsigned ObjectID() const override;
    std::string TypeName() const override;
    Color PreviewColour() const override;
    bool IsLeafMaterial() const override;
    bool IsListedAsLeaf() const override;
    Color SurfaceColour(FunContext* ctx) override;
    void SIMDSurfaceColour(Color* out, FunContext* block, int nx, int ny) override;
    void SIMDUnshadedColour(Color* out, FunContext* block, int nx, int ny) override;
    void ShadePoint(Color& result, FunContext* ctx, int pass) override;
};
