/*
 * Both editors walk the strip's history through the same cycle: the tree on show is stored in the
 * current entry, the step's objects are deleted, the position moves, and the entry found there is
 * restored and plugged in. Storing comes first because it needs the objects the deletion takes
 * away, and because Current() follows the position. The explicit instantiations at the end let the
 * member definitions stay out of the header.
 */
#include "materialeditors/BlendTreeEditor.h"

#include "materialeditors/MUIMaterialTreePanel.h"
#include "materialeditors/MUITextureTreePanel.h"
#include "materialeditors/RandomiseStripButtons.h"
#include "materialeditors/TreePanelHiddenWhileRolling.h"
#include "random/RandomQueueNode.h"
#include "services/GlobalAssets.h"

template <class Kinds>
const VornwxBitmapCache* BlendTreeEditor<Kinds>::GetStowImages()
{
    return SkinImages(Kinds::StowImages);
}

template <class Kinds>
void BlendTreeEditor<Kinds>::OnMenuCommand(int id)
{
    if (randomising)
    {
        RefuseMenuWhileRandomizing();
        return;
    }
    RunMenuCommand(id);
}

template <class Kinds>
void BlendTreeEditor<Kinds>::Undo()
{
    if (!history.CanUndo())
        return;
    const TreePanelHiddenWhileRolling hidden(treePanel);
    // Stored before the move, so from position 2 the tree goes into entry 2 and entry 1 is then
    // shown.
    StoreShownState(false);
    DeleteStepObjects();
    history.Move(-1);
    ShowStoredState();
}

// Leaving the starting tree keeps it as it is, not a copy of it.
template <class Kinds>
void BlendTreeEditor<Kinds>::Redo()
{
    if (!history.CanRedo())
        return;
    const TreePanelHiddenWhileRolling hidden(treePanel);
    const bool atStart = history.Position() == 0;
    StoreShownState(atStart);
    if (!atStart)
        DeleteStepObjects();
    history.Move(1);
    ShowStoredState();
}

template <class Kinds>
void BlendTreeEditor<Kinds>::Commit()
{
    LeaveRandomiseMode();
}

template <class Kinds>
void BlendTreeEditor<Kinds>::Discard()
{
    if (!randomising)
        return;
    // At position 0 the starting tree is already plugged in, so there is nothing to delete or put
    // back.
    if (history.Position() == 0)
    {
        LeaveRandomiseMode();
        return;
    }
    const TreePanelHiddenWhileRolling hidden(treePanel);
    DeleteStepObjects();
    PlugInState(history.At(0).Restore());
    MarkPlanetChanged();
    // The lists still point at the objects deleted above, so they are emptied before the mode
    // ends.
    ClearStepObjects();
    LeaveRandomiseMode();
}

template <class Kinds>
void BlendTreeEditor<Kinds>::ClearStepObjects()
{
    stepLeaves.clear();
    stepTextures.clear();
}

template <class Kinds>
void BlendTreeEditor<Kinds>::StoreShownState(bool live)
{
    history.Current().Store(ShownState(), live);
}

template <class Kinds>
void BlendTreeEditor<Kinds>::ShowStoredState()
{
    ParamObj* state = history.Current().Restore();
    PlugInState(state);
    MarkPlanetChanged();
    // Collected from the restored state, so that the next step away deletes this state's objects
    // and not the previous one's.
    CollectStateObjects(state);
    UpdateRandomiseLabel();
}

template class BlendTreeEditor<MaterialEditorKinds>;
template class BlendTreeEditor<TextureEditorKinds>;
