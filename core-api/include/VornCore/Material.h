#pragma once

#include "VornCore/ParamObj.h"
#include "VornUtil/Color.h"

class FunContext;

// A material: what a render object's surface looks like.
//
// Evaluation (SurfaceColour, ShadePoint and the three colours below) may run
// on several threads at once, each with its own FunContext; it reads the
// material and changes nothing.
class Material : public ParamObj
{
public:
    // What a colour that is not a number becomes: the shading never passes
    // NaN or infinity on.
    static Color UndefinedColour() { return Color(0.5, 0.5, 0.5); }

    Material();
    ~Material() override;
    OTYPE ObjectType() const override;
    // The colour that stands for the material in previews and the 3-D view.
    virtual Color PreviewColour() const;

    // Switched off, a leaf drops out of the blends that use it.
    bool IsActive() const { return active; }
    void SetActive(bool on) { active = on; }
    // Whether the kind may stand as a leaf of a material tree.
    virtual bool IsLeafMaterial() const;
    // Whether the material is offered in the editors' leaf lists: a leaf kind
    // that is no tree of its own.
    virtual bool IsListedAsLeaf() const;

    // The colour of the surface at ctx's point, before any light (textures
    // and blends evaluated there); null ctx: the preview colour.
    virtual Color SurfaceColour(FunContext* ctx);
    // SurfaceColour at every point of an nx x ny block whose evaluate flag
    // is set; the results of the other points are undefined.
    virtual void SIMDSurfaceColour(Color* out, FunContext* block, int nx, int ny);
    // The shaded colour at ctx's point, normal and viewing direction, lit by
    // ctx's lights: Lambert of the surface colour plus the material's
    // highlights. Never NaN (UndefinedColour instead). pass is kept for
    // callers (0).
    virtual void ShadePoint(Color& result, FunContext* ctx, int pass);

    // The surface at ctx's point with ctx's normal (null ctx: the colour
    // itself): without light, lit by the first light of ctx's list that has
    // a direction or position (ambient lights always count), and lit by
    // every light. pass is kept for callers (0).
    virtual Color UnshadedColour(FunContext* ctx);
    // UnshadedColour at every point of a block whose evaluate flag is set.
    // A kind that answers UnshadedColour itself answers this too.
    virtual void SIMDUnshadedColour(Color* out, FunContext* block, int nx, int ny);
    virtual Color ShadedColour(FunContext* ctx);
    virtual Color FullShadedColour(FunContext* ctx, int pass);

    // Lambert shading of a colour by ctx's lights: ambient lights add their
    // colour, the others their colour times the cosine to the normal.
    // onlyFirst counts just the first light that is not ambient.
    static Color Lit(const Color& colour, const FunContext* ctx, bool onlyFirst);
    // The colour with every component that is not a finite number making it
    // UndefinedColour.
    static Color Defined(const Color& colour);

    // The active flag follows the parameters in the object's own record.
    int Load(VornInputStream& in) override;
    int Save(VornOutputStream& out) override;
    // ParamObj::Clone, and the textures driving the material's parameters
    // are its own: the copy gets copies of them (placed as the copy is).
    Plugged* Clone(int a, int b) override;

protected:
    // Reads what a subclass keeps after the parameters; false on bad data
    // (with loadError set).
    virtual bool LoadExtra(VornInputStream& in);
    virtual bool SaveExtra(VornOutputStream& out);

private:
    bool active = true;
};

// Older callers reach the tree through this header.
#include "VornCore/MUIMaterial.h"
