#pragma once

#include "VornCore/ParamObj.h"
#include "VornUtil/Color.h"

class FunContext;

// A material: what a render object's surface looks like.
class Material : public ParamObj
{
public:
    Material();
    ~Material() override;
    OTYPE ObjectType() const override;
    // The colour that stands for the material in previews and the 3-D view.
    virtual Color PreviewColour() const;

    // The surface at ctx's point with ctx's normal (null ctx: the colour
    // itself): without light, lit by the first light of ctx's list that has
    // a direction or position (ambient lights always count), and lit by
    // every light. pass is kept for callers (0).
    virtual Color UnshadedColour(FunContext* ctx);
    virtual Color ShadedColour(FunContext* ctx);
    virtual Color FullShadedColour(FunContext* ctx, int pass);

    // Lambert shading of a colour by ctx's lights: ambient lights add their
    // colour, the others their colour times the cosine to the normal.
    // onlyFirst counts just the first light that is not ambient.
    static Color Lit(const Color& colour, const FunContext* ctx, bool onlyFirst);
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
