#include "VornCore/Material.h"

#include "VornCore/FunContext.h"
#include "VornCore/Light.h"
#include "VornCore/Param.h"

#include <algorithm>

Material::Material() = default;

Material::~Material() = default;

OTYPE Material::ObjectType() const { return OT_MATERIAL; }

Color Material::PreviewColour() const { return Color(0.5, 0.5, 0.5); }

Color Material::UnshadedColour(FunContext*) { return PreviewColour(); }

Color Material::ShadedColour(FunContext* ctx) { return Lit(PreviewColour(), ctx, true); }

Color Material::FullShadedColour(FunContext* ctx, int) { return Lit(PreviewColour(), ctx, false); }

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
        if (h.x != 0.0 || h.y != 0.0 || h.z != 0.0 || h.w != 0.0)
        {
            if (onlyFirst && directed)
                continue;
            directed = true;
            // w = 0: xyz is the way the light travels; otherwise its position.
            Vec3d towards = h.w == 0.0 ? Vec3d(-h.x, -h.y, -h.z)
                                       : Vec3d(h.x / h.w, h.y / h.w, h.z / h.w) - ctx->position;
            const double length = towards.Length();
            weight = length > 0.0 ? std::max(0.0, DotProd(ctx->normal, towards) / length) : 0.0;
        }
        light.r += c.r * weight;
        light.g += c.g * weight;
        light.b += c.b * weight;
    }
    return Color(colour.r * light.r, colour.g * light.g, colour.b * light.b);
}

MUIMaterial::MUIMaterial()
{
    SetNumParams(1);
    auto* colour = new SParam<Color>(this, DefaultColour());
    colour->SetName("Colour");
    SetParam(0, colour);
    SetName(TypeName());
}

MUIMaterial::~MUIMaterial() = default;

unsigned MUIMaterial::ObjectID() const { return ID; }

std::string MUIMaterial::TypeName() const { return "Material"; }

Color MUIMaterial::PreviewColour() const
{
    const Param* p = GetParam(0);
    return p != nullptr ? p->GetColor(ReadContext()) : DefaultColour();
}
