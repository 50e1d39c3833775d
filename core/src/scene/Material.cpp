/*
 * Computes a material's colours and saves, loads and copies it. SurfaceColour gives the raw
 * colour, which is PreviewColour unless a subclass overrides it; Lit multiplies it by the
 * context's lights, and Defined swaps a non-finite result for UndefinedColour. The shaded and
 * unshaded methods differ in which of these steps they chain. Save and Load must keep the same
 * order: parameters, on/off switch, then the subclass's extra data.
 */
#include "VornCore/Material.h"

#include <cmath>

#include "VornCore/FunContext.h"
#include "VornCore/Light.h"
#include "VornCore/MUITexture.h"
#include "VornCore/Param.h"
#include "VornUtil/VornInputStream.h"
#include "VornUtil/VornOutputStream.h"

#include <algorithm>
#include <map>

Material::Material() = default;

Material::~Material() = default;

OTYPE Material::ObjectType() const { return OT_MATERIAL; }

Color Material::PreviewColour() const { return Color(0.5, 0.5, 0.5); }

bool Material::IsLeafMaterial() const { return false; }

bool Material::IsListedAsLeaf() const { return false; }

Color Material::SurfaceColour(FunContext*) { return PreviewColour(); }

void Material::ShadePoint(Color& result, FunContext* ctx, int) { result = Defined(Lit(SurfaceColour(ctx), ctx, false)); }

void Material::SIMDSurfaceColour(Color* out, FunContext* block, int nx, int ny)
{
    // Entries whose evaluate flag is 0 are skipped, so their slots in out keep whatever the caller
    // put there.
    for (int k = 0; k < nx * ny; ++k)
        if (block[k].evaluate != 0)
            out[k] = SurfaceColour(&block[k]);
}

void Material::SIMDUnshadedColour(Color* out, FunContext* block, int nx, int ny)
{
    for (int k = 0; k < nx * ny; ++k)
        if (block[k].evaluate != 0)
            out[k] = UnshadedColour(&block[k]);
}

Color Material::UnshadedColour(FunContext* ctx) { return Defined(ctx ? SurfaceColour(ctx) : PreviewColour()); }

// Counts the first directed light and the undirected ones, where FullShadedColour counts all of
// them.
Color Material::ShadedColour(FunContext* ctx) { return Defined(Lit(UnshadedColour(ctx), ctx, true)); }

Color Material::FullShadedColour(FunContext* ctx, int) { return Defined(Lit(UnshadedColour(ctx), ctx, false)); }

Color Material::Defined(const Color& c)
{
    return std::isfinite(c.r) && std::isfinite(c.g) && std::isfinite(c.b) ? c : UndefinedColour();
}

// Sums the lights channel by channel and scales the colour by the sum. Without a context or light
// list the colour comes back unlit, not black; an empty list does give black.
Color Material::Lit(const Color& colour, const FunContext* ctx, bool onlyFirst)
{
    if (ctx == nullptr || ctx->lights == nullptr)
        return colour;
    Color light(0.0, 0.0, 0.0);
    bool directed = false;
    for (int i = 0; i < ctx->lights->Count(); ++i)
    {
        const Light* l = ctx->lights->GetAt(i);
        if (l == nullptr)
            continue;
        const Color c = l->LightColor();
        const Vec4d h = l->HomogeneousPosition();
        double weight = 1.0;
        // An all-zero position marks a light with no direction: it keeps weight 1 and is added
        // even when onlyFirst is set.
        if (h.x != 0.0 || h.y != 0.0 || h.z != 0.0 || h.w != 0.0)
        {
            // Skips rather than stops, because undirected lights later in the list still count.
            if (onlyFirst && directed)
                continue;
            directed = true;
            // w = 0: xyz is the way the light travels; otherwise its position.
            Vec3d towards = h.w == 0.0 ? Vec3d(-h.x, -h.y, -h.z)
                                       : Vec3d(h.x / h.w, h.y / h.w, h.z / h.w) - ctx->position;
            const double length = towards.Length();
            // Cosine falloff, which relies on a unit normal: a light 60 degrees off the normal
            // weighs 0.5, one behind the surface 0. A light exactly at the point has no direction
            // and also weighs 0.
            weight = length > 0.0 ? std::max(0.0, DotProd(ctx->normal, towards) / length) : 0.0;
        }
        light.r += c.r * weight;
        light.g += c.g * weight;
        light.b += c.b * weight;
    }
    return Color(colour.r * light.r, colour.g * light.g, colour.b * light.b);
}

int Material::Save(VornOutputStream& out)
{
    if (!ParamObj::Save(out))
        return 0;
    out.Write32(active ? 1u : 0u);
    return SaveExtra(out) && out.good() ? 1 : 0;
}

int Material::Load(VornInputStream& in)
{
    if (!ParamObj::Load(in))
        return 0;
    const unsigned on = in.Read32();
    // Anything but 0 or 1 is refused before active is touched.
    if (!in.good() || on > 1)
    {
        loadError = "The material's on/off switch is damaged";
        return 0;
    }
    active = on != 0;
    return LoadExtra(in) ? 1 : 0;
}

bool Material::LoadExtra(VornInputStream&) { return true; }

bool Material::SaveExtra(VornOutputStream&) { return true; }

Plugged* Material::Clone(int a, int b)
{
    Plugged* made = ParamObj::Clone(a, b);
    auto* copy = dynamic_cast<Material*>(made);
    // A slot's copy has no place of its own to put texture copies.
    if (copy == nullptr || CloningNested())
        return made;
    std::map<MUITexture*, Function*> copies;
    for (int i = 0; i < copy->NumParams(); ++i)
    {
        Param* p = copy->GetParam(i);
        auto* texture = p != nullptr ? dynamic_cast<MUITexture*>(p->GetFunction()) : nullptr;
        if (texture == nullptr)
            continue;
        // Parameters that shared one texture must share its copy too: the first one fills the map
        // entry and later ones reuse it. If cloning gives nothing, the parameter keeps the texture
        // it had.
        Function*& own = copies[texture];
        if (own == nullptr)
            own = dynamic_cast<Function*>(texture->Clone(a, b));
        if (own != nullptr)
            p->SetFunction(own);
    }
    return copy;
}
