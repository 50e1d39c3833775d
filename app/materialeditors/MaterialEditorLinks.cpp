/*
 * Brings forward the material editors already open on a slot or a render object, or opens and
 * binds a new one. Open editors are found through the callbacks registered on the watched object.
 * Both Open functions try the matching Focus function first and ask the edit mode manager for an
 * editor only when it answers false, which keeps a second editor from opening on the same target.
 */
#include "materialeditors/MaterialEditorLinks.h"

#include "edit/binding/LeafMasks.h"
#include "edit/editors/VornMUIEditorLinks.h"
#include "edit/panels/VornMUIHQ.h"
#include "materialeditors/MUIMatParamCallback.h"
#include "materialeditors/VornMUIMaterialEdit.h"

#include "VornCore/Material.h"
#include "VornCore/RenderObject.h"
#include "VornCore/TextureLeaf.h"

#include <vector>

namespace
{
bool IsMaskedLayer(const Plugged* object)
{
    return object != nullptr && object->ObjectID() == VornMUIMaterialEdit::MaskedLayerId;
}

// Keeps only the material editor callbacks that really are MUIMatParamCallback; a null object
// gives an empty list, so callers need no test of their own.
std::vector<MUIMatParamCallback*> Watchers(ParamObj* object)
{
    std::vector<MUIMatParamCallback*> found;
    if (object == nullptr)
        return found;
    for (ParamObjUICallback* viewer : object->GetCallbacksOfType(UIV_MATERIAL_EDITOR))
        if (auto* watcher = dynamic_cast<MUIMatParamCallback*>(viewer))
            found.push_back(watcher);
    return found;
}
} // namespace

Material* DeepestMaskedMaterialLayer(RenderObject* object)
{
    Material* deepest = nullptr;
    // The walk goes down through sub plug 0 and stops at the first one that is null, not a
    // Material or not a masked layer. A chain of layer A, layer B, plain material gives B.
    for (Material* m = object != nullptr ? object->GetMaterial() : nullptr; IsMaskedLayer(m);
         m = dynamic_cast<Material*>(m->GetSubPlug(0)))
        deepest = m;
    return deepest;
}

bool FocusMaterialEditor(ParamObj* owner, int slot)
{
    bool any = false;
    // Being registered on the owner is not enough: a watcher may be in another mode or on another
    // slot, so mode, owner and slot must all match.
    for (MUIMatParamCallback* watcher : Watchers(owner))
        if (watcher->GetMode() == MUIMatParamCallback::WatchingSlot && watcher->GetOwner() == owner &&
            watcher->GetSlot() == slot)
        {
            watcher->GainFocus();
            any = true;
        }
    return any;
}

bool FocusRenderObjectMaterialEditor(RenderObject* object, MUITextureLeaf* leaf)
{
    if (object == nullptr)
        return false;
    if (leaf != nullptr)
    {
        // With a leaf the editor sits on slot 1 of that leaf's layer; without one it sits on slot
        // 0 of the deepest layer, the slot the layer chain continues through.
        Material* layer = FindMaskedMaterialLayer(object, leaf);
        return layer != nullptr && FocusMaterialEditor(layer, 1);
    }
    if (Material* deepest = DeepestMaskedMaterialLayer(object))
        return FocusMaterialEditor(deepest, 0);
    bool any = false;
    for (MUIMatParamCallback* watcher : Watchers(object))
        if (watcher->GetMode() == MUIMatParamCallback::WatchingRenderObject && watcher->GetRenderObject() == object)
        {
            watcher->GainFocus();
            any = true;
        }
    return any;
}

void OpenRenderObjectMaterialEditor(RenderObject* object, MUITextureLeaf* leaf)
{
    VornMUIHQ* hq = editorlinks::EditModeManager();
    // The focus attempt comes last, so without an edit mode manager nothing is brought forward
    // either.
    if (object == nullptr || hq == nullptr || FocusRenderObjectMaterialEditor(object, leaf))
        return;
    if (auto* editor = dynamic_cast<VornMUIMaterialEdit*>(
            hq->OpenEditor(VornMUIMaterialEdit::EditorId, nullptr, -1, -1)))
        editor->EditRenderObject(object, leaf);
}

void OpenMaterialSlotEditor(ParamObj* owner, int slot, HelperObject* scatterfall)
{
    VornMUIHQ* hq = editorlinks::EditModeManager();
    if (owner == nullptr || hq == nullptr || FocusMaterialEditor(owner, slot))
        return;
    if (auto* editor = dynamic_cast<VornMUIMaterialEdit*>(
            hq->OpenEditor(VornMUIMaterialEdit::EditorId, nullptr, -1, -1)))
    {
        // The scatterfall is set before the slot is bound, so the editor already has it when
        // binding runs.
        editor->SetScatterfall(scatterfall);
        editor->EditMaterialSlot(owner, slot, nullptr);
    }
}
