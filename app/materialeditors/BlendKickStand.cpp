/*
 * Implements the stand that edits one blend node, written once as a template and instantiated for
 * material and for texture blends. SetBlend works out the kind of node from its dynamic type and
 * adapts the controls, Place positions and shows them, and OnControl sends the user's choices to
 * the owner panel or to the leaf methods. Choosing a leaf or converting it to a function changes
 * the tree inside the same blend, so both run SetBlend again. Both also take the node preview off
 * the old function before the change.
 */
#include "materialeditors/BlendKickStand.h"

#include "materialeditors/KickStandChoices.h"
#include "materialeditors/KickStandOwner.h"

#include "VornCore/MaterialBlends.h"
#include "VornCore/TextureBlends.h"
#include "VornCore/TextureLeaf.h"
#include "VornUI/VornListBox.h"

#include <wx/window.h>

unsigned MaterialBlendKinds::TypeOf(const Blend& blend)
{
    return blend.BlendType();
}

// A texture blend is identified by the object id of its blend function, with 0 standing for a
// blend that has none.
unsigned TextureBlendKinds::TypeOf(const Blend& blend)
{
    const Function* function = blend.GetBlendFunction();
    return function != nullptr ? function->ObjectID() : 0;
}

template <class Kinds>
BlendKickStand<Kinds>::BlendKickStand(KickStandOwner* standOwner, const VornListBoxInfo& listBoxSkin,
                                      const VornListBoxInfo& listButtonSkin, int standKind, MUITextureLeaf* leaf,
                                      int terrainFlag)
    : MUIKickStand(standOwner, listBoxSkin, listButtonSkin, standKind, leaf, terrainFlag)
{
    // The base constructor has run by now, so the type list can be looked up and filled here; a
    // stand without that list is left as it is.
    if (VornListBox* types = List(TypeList))
        AppendBlendTypes(*types, Kinds::ForMaterial, terrain != 0);
}

template <class Kinds>
typename BlendKickStand<Kinds>::Procedural* BlendKickStand<Kinds>::AsProcedural() const
{
    // Gives null for a null blend as well as for another kind of blend, so callers use it as the
    // test for a procedural one.
    return dynamic_cast<Procedural*>(blend);
}

template <class Kinds>
MUITextureLeaf* BlendKickStand<Kinds>::TreeLeaf() const
{
    // The leaf is read from the blend on each call and not stored, because ChooseLeaf and
    // ConvertToFunction can replace it.
    const Procedural* procedural = AsProcedural();
    return procedural != nullptr ? procedural->GetTree() : nullptr;
}

template <class Kinds>
void BlendKickStand<Kinds>::SetBlend(Blend* newBlend, bool relayout)
{
    blend = newBlend;
    // Anything that is neither procedural nor a curve counts as simple, a null blend included.
    int newKind = SimpleBlend;
    if (AsProcedural() != nullptr)
        newKind = ProceduralBlend;
    else if (dynamic_cast<typename Kinds::Curve*>(blend) != nullptr)
        newKind = CurveBlend;
    ApplyBlendKind(newKind, TreeLeaf(), relayout);
    // Tested after ApplyBlendKind has taken in the new kind. A converted blend skips this refill;
    // ChooseLeaf does its own after converting.
    if (kind == ProceduralBlend && !converted)
    {
        FillLeafList(nullptr);
        ShowLeafParts(TreeLeaf());
    }
    Owner()->StandWindow()->Refresh(false);
}

template <class Kinds>
void BlendKickStand<Kinds>::Place(int newX, int newY)
{
    shown = true;
    x = newX;
    y = newY;
    VornListBox* types = List(TypeList);
    // A missing blend, a missing list and a type the list does not offer all give -1, and the
    // stand then hides itself instead of showing a wrong selection.
    const int item =
        blend != nullptr && types != nullptr ? FindItemWithData(*types, BlendTypeData(Kinds::TypeOf(*blend))) : -1;
    if (item < 0)
    {
        Hide();
        return;
    }
    types->SetSelected(item, false);
    ShowAt(TypeList, 16, 0);
    if (kind == ProceduralBlend)
        StackOff();
    LayOutBlend();
    if (kind == ProceduralBlend)
        FillLeafList(nullptr);
}

template <class Kinds>
void BlendKickStand<Kinds>::FillLeafList(VornListBox* list)
{
    FillBlendLeafList(list, TreeLeaf());
}

template <class Kinds>
void BlendKickStand<Kinds>::OnControl(unsigned id, VornControl*)
{
    switch (id)
    {
    case TypeList:
        // The index is checked because the list may have no selection. The stand does not change
        // the blend itself here but asks the owner to set the type.
        if (VornListBox* types = List(TypeList); types != nullptr && types->IsValidIndex(types->GetSelected()))
            Owner()->SetBlendType(BlendTypeOfData(types->GetItemData(types->GetSelected())));
        break;
    case FractalList:
    case DistortionList:
    case CoordinatesList:
        AssignLeafPart(id);
        break;
    case FractalButton:
    case DistortionButton:
    case CoordinatesButton:
    case OutputButton:
        EditPart(PartOfControl(id), TreeLeaf());
        break;
    case CurveButton:
        if (blend != nullptr)
            Owner()->EditBlendCurves(blend);
        break;
    case LeafList:
        ChooseLeaf();
        break;
    case GraphButton:
        if (blend != nullptr)
            Owner()->OpenBlendGraph(blend);
        break;
    default:
        break;
    }
}

template <class Kinds>
void BlendKickStand<Kinds>::ChooseLeaf()
{
    VornListBox* list = List(LeafList);
    if (list == nullptr || !list->IsValidIndex(list->GetSelected()))
        return;
    void* data = list->GetItemData(list->GetSelected());
    // The convert entry is a marker and not a leaf, so it must be recognised before the data is
    // cast to a texture function below.
    if (data == ConvertItem())
    {
        ConvertToFunction();
        FillLeafList(nullptr);
        return;
    }
    // Item data is cast back to MUITextureFunction first, so whoever fills this list must store
    // pointers of exactly that type. Functions that are not leaves give null and change nothing.
    auto* chosen = dynamic_cast<MUITextureLeaf*>(static_cast<MUITextureFunction*>(data));
    Procedural* procedural = AsProcedural();
    if (chosen != nullptr && procedural != nullptr)
    {
        KickStandOwner* panel = Owner();
        // The preview lets go of the old leaf's function before the tree is swapped, and gets the
        // new leaf's output once the stand has been updated.
        panel->SetNodePreviewFunction(nullptr);
        MUITextureLeaf* old = procedural->GetTree();
        procedural->SetTree(chosen);
        SetBlend(blend, shown);
        panel->SetNodePreviewFunction(chosen->GetOutputFunction());
        // Picking the leaf already in use must not retire it, since the blend still holds it.
        if (old != chosen)
            RetireConvertedLeaf(old);
        panel->UpdatePreviews();
        panel->RefreshSharing();
    }
    FillLeafList(nullptr);
}

template <class Kinds>
bool BlendKickStand<Kinds>::ConvertToFunction()
{
    Procedural* procedural = AsProcedural();
    if (converted || procedural == nullptr)
        return false;
    // Set before SetBlend runs below, which reads the flag, and it makes a second call return
    // false.
    converted = true;
    KickStandOwner* panel = Owner();
    panel->SetNodePreviewFunction(nullptr);
    procedural->ConvertToFunction();
    SetBlend(blend, shown);
    // Fetched again because the conversion may have put another leaf in the blend.
    const MUITextureLeaf* leaf = TreeLeaf();
    panel->SetNodePreviewFunction(leaf != nullptr ? leaf->GetOutputFunction() : nullptr);
    return true;
}

// The member definitions are visible in this source alone, so another set of kinds needs an
// instantiation here and a matching extern declaration in the header.
template class BlendKickStand<MaterialBlendKinds>;
template class BlendKickStand<TextureBlendKinds>;
