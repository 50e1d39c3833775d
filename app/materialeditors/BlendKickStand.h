#pragma once

#include "materialeditors/MUIKickStand.h"

class CurveMatBlend;
class CurveTexBlend;
class ProceduralMatBlend;
class ProceduralTexBlend;
class SimpleMatBlend;
class SimpleTexBlend;

// The blend node kinds of a material tree and of a texture tree, for the
// stand that edits either.
struct MaterialBlendKinds
{
    using Blend = SimpleMatBlend;
    using Procedural = ProceduralMatBlend;
    using Curve = CurveMatBlend;
    static constexpr bool ForMaterial = true;
    static unsigned TypeOf(const Blend& blend);
};

struct TextureBlendKinds
{
    using Blend = SimpleTexBlend;
    using Procedural = ProceduralTexBlend;
    using Curve = CurveTexBlend;
    static constexpr bool ForMaterial = false;
    static unsigned TypeOf(const Blend& blend);
};

// What the material and texture blend stands share: the blend type list,
// the column a procedural blend unfolds, the leaf list that drives it and
// the curve and graph buttons. How a chosen leaf part reaches the blend is
// each stand's own.
template <class Kinds>
class BlendKickStand : public MUIKickStand
{
public:
    using Blend = typename Kinds::Blend;
    using Procedural = typename Kinds::Procedural;

    void Place(int x, int y) override;
    void OnControl(unsigned id, VornControl* control) override;
    void FillLeafList(VornListBox* list) override;

    // Edits blend from now on; with relayout the controls move at once (the
    // panel passes whether the stand is shown).
    void SetBlend(Blend* blend, bool relayout);
    // Turns a procedural blend's leaf into a function graph; false when it
    // already is one or the blend is not procedural.
    bool ConvertToFunction();
    Blend* GetBlend() const { return blend; }

protected:
    BlendKickStand(KickStandOwner* owner, const VornListBoxInfo& listBoxSkin, const VornListBoxInfo& listButtonSkin,
                   int kind, MUITextureLeaf* forLeaf, int terrain);

    // A fractal, distortion or coordinates item was chosen (103 to 105).
    virtual void AssignLeafPart(unsigned id) = 0;

    Procedural* AsProcedural() const;
    MUITextureLeaf* TreeLeaf() const;

    Blend* blend = nullptr;

private:
    void ChooseLeaf();
};

extern template class BlendKickStand<MaterialBlendKinds>;
extern template class BlendKickStand<TextureBlendKinds>;
