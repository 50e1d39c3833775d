// The texture editor's randomise strip and its history.
#include "materialeditors/VornMUITextureEdit.h"

#include "edit/binding/DeleteTexLeaf.h"
#include "edit/binding/LeafCollections.h"
#include "materialeditors/EditedTextureWatch.h"
#include "materialeditors/MUITextureTreePanel.h"
#include "materialeditors/RandomiseStripButtons.h"
#include "materialeditors/RandomiseWorldWatch.h"
#include "materialeditors/SortedUnion.h"
#include "materialeditors/TexRandomizeControlGroup.h"
#include "materialeditors/TreePanelHiddenWhileRolling.h"
#include "random/ParameterTextureInfo.h"
#include "random/RandomQueueNode.h"
#include "random/TextureRandomizer.h"
#include "services/LoadingScope.h"

#include "VornCore/Core.h"
#include "VornCore/Function.h"
#include "VornCore/MUITexture.h"
#include "VornCore/Param.h"
#include "VornCore/TextureLeaf.h"
#include "VornUI/VornListBox.h"
#include "VornUI/VornPushButton.h"

#include <algorithm>

void VornMUITextureEdit::BuildRandomiseStrip()
{
    if (!BuildStrip(std::make_unique<TexRandomizeControlGroup>(this), "Alter Current Texture", "Make New Texture",
                    "Commit Current Texture"))
        return;
    // The callback runs while the world's objects still exist, which LetGoOfWorld depends on.
    // Without a strip or a core there is no watch.
    if (Core* core = GlobalCore())
        worldWatch = std::make_unique<RandomiseWorldWatch>(*core, [this] { LetGoOfWorld(); });
}

void VornMUITextureEdit::DestroyStripButtons()
{
    if (strip == nullptr)
        return;
    // The strip is what knows the buttons, so they are deleted before it is reset. Deleting a null
    // pointer does nothing.
    for (VornPushButton* button : {strip->GetAlter(), strip->GetMakeNew(), strip->GetRedo(), strip->GetUndo(),
                                   strip->GetCommit(), strip->GetDiscard()})
        delete button;
    strip.reset();
}

void VornMUITextureEdit::EnterRandomiseMode()
{
    // On false the start lists stay as they are, so a later roll does not take a rolled texture
    // for the starting one.
    if (!BeginRandomiseMode())
        return;
    ClearStepObjects();
    startLeaves = GetTextureTexLeaves(texture);
    startTextures = GetTextureSubTextures(texture);
    startFunctions = GetConvertedLeafFunctions(startLeaves);
}

void VornMUITextureEdit::CollectStepObjects(MUITexture* t, bool keep)
{
    if (!keep)
        ClearStepObjects();
    // The union counts a shared object once: {a, b} joined with {b, c} gives {a, b, c}.
    AddSortedUnion(stepLeaves, GetTextureTexLeaves(t));
    AddSortedUnion(stepTextures, GetTextureSubTextures(t));
}

void VornMUITextureEdit::ConnectTexture(ParamObj* restored)
{
    if (param == nullptr)
        return;
    // Null, or an object that is no function, clears the parameter. The planet is not marked here;
    // Randomise does that once per roll.
    param->SetFunction(dynamic_cast<Function*>(restored));
    // The watcher normally rebinds the editor; without edit mode it cannot.
    LoadEditedTexture();
}

ParamObj* VornMUITextureEdit::ShownState() const
{
    return texture;
}

void VornMUITextureEdit::PlugInState(ParamObj* state)
{
    ConnectTexture(state);
}

void VornMUITextureEdit::CollectStateObjects(ParamObj* state)
{
    CollectStepObjects(dynamic_cast<MUITexture*>(state), false);
}

void VornMUITextureEdit::Randomise(bool alter)
{
    Core* core = GlobalCore();
    // The randomizer is set up for the watched parameter while the result goes on param, so both
    // are required.
    Param* target = watcher.GetParam();
    if (core == nullptr || param == nullptr || target == nullptr || (alter && texture == nullptr))
        return;
    const TreePanelHiddenWhileRolling hidden(treePanel);
    EnterRandomiseMode();
    // Entry 0 keeps the starting texture itself, the others private copies.
    StoreShownState(history.Position() == 0);
    TextureRandomizer randomizer{ParameterTextureInfo(target)};
    if (alter)
    {
        ParamObj* copy = nullptr;
        // At position 0 the starting texture is on show and has to survive, so a clone is altered.
        if (history.Position() == 0)
        {
            const LoadingScope loading;
            copy = dynamic_cast<ParamObj*>(texture->Clone(1, 1));
        }
        else
        {
            // StoreShownState has already saved the shown roll, so its objects can go before the
            // history entry is restored as a new copy.
            DeleteStepObjects();
            copy = history.Current().Restore();
        }
        auto* t = dynamic_cast<MUITexture*>(copy);
        // Collected before and after the alteration. If leaves {a, b} become {a, c}, the second
        // call makes {a, b, c}, so the replaced b is still deleted with this state.
        CollectStepObjects(t, false);
        randomizer.AlterTexture(t);
        CollectStepObjects(t, true);
        ConnectTexture(t);
    }
    else
    {
        // DeleteStepObjects deletes the texture on show without comparing it with the start lists,
        // so it must not run at position 0.
        if (history.Position() != 0)
            DeleteStepObjects();
        MUITexture* t = randomizer.MakeRandomTexture(-1);
        ConnectTexture(t);
        CollectStepObjects(t, false);
    }
    MarkPlanetChanged();
    history.AddRolledState();
    UpdateRandomiseLabel();
}

void VornMUITextureEdit::DeleteStepObjects()
{
    Core* core = GlobalCore();
    if (core == nullptr)
        return;
    // What the starting texture uses is the user's, however a copy shares it.
    const auto isStart = [](const auto& list, const auto* item) {
        // Binary search works only because the start lists are sorted.
        return std::binary_search(list.begin(), list.end(), item);
    };
    // Moved into locals so that code run by the deletions finds the member lists empty. The clear
    // is needed because a moved-from vector has unspecified contents.
    const std::vector<MUITextureFunction*> leaves = std::move(stepLeaves);
    stepLeaves.clear();
    const std::vector<MUITexture*> trees = std::move(stepTextures);
    stepTextures.clear();
    // Read from the leaves, so it has to happen before any leaf is deleted.
    const std::vector<Function*> functions = GetConvertedLeafFunctions(leaves);
    // The tree goes first: a leaf deleted from the tree on show would turn a
    // procedural blend it drives into new functions of their own.
    if (MUITexture* doomed = texture; doomed != nullptr && core->WorldObjects().Contains(doomed))
    {
        // The editor lets go first: the watcher asks it about its texture
        // while the tree is being destroyed.
        if (param != nullptr && param->GetFunction() == static_cast<Function*>(doomed))
            ConnectTexture(nullptr);
        // The local pointer is needed because ConnectTexture(nullptr) has cleared texture by now.
        core->Delete(doomed);
        LoadEditedTexture();
    }
    for (MUITexture* tree : trees)
        if (!isStart(startTextures, tree) && core->WorldObjects().Contains(tree))
            core->Delete(tree);
    // Contains comes before the cast: an earlier deletion may have taken this leaf along, and a
    // cast on a destroyed object is undefined.
    for (MUITextureFunction* leaf : leaves)
        if (!isStart(startLeaves, leaf) && core->TextureLeaves().Contains(leaf) &&
            dynamic_cast<MUITextureLeaf*>(leaf) != nullptr)
            DeleteTexLeaf(leaf);
    for (Function* general : functions)
        if (!isStart(startFunctions, general) && core->WorldObjects().Contains(general))
            core->Delete(general);
}

void VornMUITextureEdit::ForgetRandomiseState()
{
    EndRandomiseMode();
    // These pointers hold only for the mode; afterwards the starting objects can be deleted like
    // others and the lists would go stale.
    startLeaves.clear();
    startTextures.clear();
    startFunctions.clear();
}

void VornMUITextureEdit::LeaveRandomiseMode()
{
    if (!randomising)
        return;
    ForgetRandomiseState();
    // Follows the forgetting because UpDateData leaves the list alone while randomising is set.
    ReleaseToolBarList();
}

void VornMUITextureEdit::LetGoOfWorld()
{
    if (randomising)
        ForgetRandomiseState();
    // Every holder lets go while the objects are still there: DropParamView, for one, calls into
    // the shown object to deregister.
    watcher.Detach();
    DropParamView();
    if (textureWatch != nullptr)
        textureWatch->Watch(nullptr);
    ForgetTexture();
    // With param null, SetEditObject, Randomise and ConnectTexture do nothing if called before the
    // queued close is handled.
    param = nullptr;
    texLeaf = nullptr;
    PostCloseRequest();
}
