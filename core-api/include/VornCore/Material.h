#pragma once

#include "VornCore/ParamObj.h"
#include "VornUtil/Color.h"

// A material: what a render object's surface looks like.
class Material : public ParamObj
{
public:
    Material();
    ~Material() override;
    OTYPE ObjectType() const override;
    // The colour that stands for the material in previews and the 3-D view.
    virtual Color PreviewColour() const;
};

// The material tree the edit mode builds; for now one colour (parameter 0).
class MUIMaterial : public Material
{
public:
    static constexpr unsigned ID = 0x40006;
    static Color DefaultColour() { return Color(0.52, 0.46, 0.38); }

    MUIMaterial();
    ~MUIMaterial() override;
    unsigned ObjectID() const override;
    std::string TypeName() const override;
    Color PreviewColour() const override;
};
