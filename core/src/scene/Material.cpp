#include "VornCore/Material.h"

#include "VornCore/Param.h"

Material::Material() = default;

Material::~Material() = default;

OTYPE Material::ObjectType() const { return OT_MATERIAL; }

Color Material::PreviewColour() const { return Color(0.5, 0.5, 0.5); }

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
