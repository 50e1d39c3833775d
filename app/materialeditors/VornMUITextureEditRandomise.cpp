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

namespace
{
// A roll is written without an undo record, so nothing else tells the
// planet it has changed and needs saving.
void MarkPlanetChangedAfterRoll()
{
    if (Core* core = GlobalCore())
        core->SetModified(true);
}
} // namespace

void VornMUITextureEdit::BuildRandomiseStrip()
{
    if (!BuildStrip(std::make_unique<TexRandomizeControlGroup>(this), "Alter Current Texture", "Make New Texture",
                    "Commit Current Texture"))
        return;
    if (Core* core = GlobalCore())
        worldWatch = std::make_unique<RandomiseWorldWatch>(*core, [this] { LetGoOfWorld(); });
}

void VornMUITextureEdit::DestroyStripButtons()
{
    if (strip == nullptr)
        return;
    for (VornPushButton* button : {strip->GetAlter(), strip->GetMakeNew(), strip->GetRedo(), strip->GetUndo(),
                                   strip->GetCommit(), strip->GetDiscard()})
        delete button;
    strip.reset();
}

void VornMUITextureEdit::EnterRandomiseMode()
{
    if (!BeginRandomiseMode())
        return;
    stepLeaves.clear();
    stepTextures.clear();
    startLeaves = GetTextureTexLeaves(texture);
    startTextures = GetTextureSubTextures(texture);
    startFunctions = GetConvertedLeafFunctions(startLeaves);
}

void VornMUITextureEdit::CollectStepObjects(MUITexture* t, bool keep)
{
    if (!keep)
    {
        stepLeaves.clear();
        stepTextures.clear();
    }
    AddSortedUnion(stepLeaves, GetTextureTexLeaves(t));
    AddSortedUnion(stepTextures, GetTextureSubTextures(t));
}

void VornMUITextureEdit::ConnectTexture(ParamObj* restored)
{
    if (param == nullptr)
        return;
    param->SetFunction(dynamic_cast<Function*>(restored));
    // The watcher normally rebinds the editor; without edit mode it cannot.
    LoadEditedTexture();
}

void VornMUITextureEdit::StoreShownState()
{
    // Entry 0 keeps the starting texture itself, the others private copies.
    history.Current().Store(texture, history.Position() == 0);
}

void VornMUITextureEdit::Randomise(bool alter)
{
    Core* core = GlobalCore();
    Param* target = watcher.GetParam();
    if (core == nullptr || param == nullptr || target == nullptr || (alter && texture == nullptr))
        return;
    const TreePanelHiddenWhileRolling hidden(treePanel);
    EnterRandomiseMode();
    StoreShownState();
    TextureRandomizer randomizer{ParameterTextureInfo(target)};
    if (alter)
    {
        ParamObj* copy = nullptr;
        if (history.Position() == 0)
        {
            const LoadingScope loading;
            copy = dynamic_cast<ParamObj*>(texture->Clone(1, 1));
        }
        else
        {
            DeleteStepObjects();
            copy = history.Current().Restore();
        }
        auto* t = dynamic_cast<MUITexture*>(copy);
        CollectStepObjects(t, false);
        randomizer.AlterTexture(t);
        CollectStepObjects(t, true);
        ConnectTexture(t);
    }
    else
    {
        if (history.Position() != 0)
            DeleteStepObjects();
        MUITexture* t = randomizer.MakeRandomTexture(-1);
        ConnectTexture(t);
        CollectStepObjects(t, false);
    }
    MarkPlanetChangedAfterRoll();
    history.AddRolledState();
    UpdateRandomiseLabel();
}

void VornMUITextureEdit::Undo()
{
    if (!randomising || !history.CanUndo())
        return;
    const TreePanelHiddenWhileRolling hidden(treePanel);
    history.Current().Store(texture, false);
    DeleteStepObjects();
    history.Move(-1);
    ParamObj* t = history.Current().Restore();
    ConnectTexture(t);
    MarkPlanetChangedAfterRoll();
    CollectStepObjects(dynamic_cast<MUITexture*>(t), false);
    UpdateRandomiseLabel();
}

void VornMUITextureEdit::Redo()
{
    if (!randomising || !history.CanRedo())
        return;
    const TreePanelHiddenWhileRolling hidden(treePanel);
    // Leaving the starting texture keeps it as it is, not a copy of it.
    StoreShownState();
    if (history.Position() != 0)
        DeleteStepObjects();
    history.Move(1);
    ParamObj* t = history.Current().Restore();
    ConnectTexture(t);
    MarkPlanetChangedAfterRoll();
    CollectStepObjects(dynamic_cast<MUITexture*>(t), false);
    UpdateRandomiseLabel();
}

void VornMUITextureEdit::DeleteStepObjects()
{
    Core* core = GlobalCore();
    if (core == nullptr)
        return;
    // What the starting texture uses is the user's, however a copy shares it.
    const auto isStart = [](const auto& list, const auto* item) {
        return std::binary_search(list.begin(), list.end(), item);
    };
    const std::vector<MUITextureFunction*> leaves = std::move(stepLeaves);
    stepLeaves.clear();
    const std::vector<MUITexture*> trees = std::move(stepTextures);
    stepTextures.clear();
    const std::vector<Function*> functions = GetConvertedLeafFunctions(leaves);
    // The tree goes first: a leaf deleted from the tree on show would turn a
    // procedural blend it drives into new functions of their own.
    if (MUITexture* doomed = texture; doomed != nullptr && core->WorldObjects().Contains(doomed))
    {
        // The editor lets go first: the watcher asks it about its texture
        // while the tree is being destroyed.
        if (param != nullptr && param->GetFunction() == static_cast<Function*>(doomed))
            ConnectTexture(nullptr);
        core->Delete(doomed);
        LoadEditedTexture();
    }
    for (MUITexture* tree : trees)
        if (!isStart(startTextures, tree) && core->WorldObjects().Contains(tree))
            core->Delete(tree);
    for (MUITextureFunction* leaf : leaves)
        if (!isStart(startLeaves, leaf) && core->TextureLeaves().Contains(leaf) &&
            dynamic_cast<MUITextureLeaf*>(leaf) != nullptr)
            DeleteTexLeaf(leaf);
    for (Function* general : functions)
        if (!isStart(startFunctions, general) && core->WorldObjects().Contains(general))
            core->Delete(general);
}

void VornMUITextureEdit::Discard()
{
    if (!randomising)
        return;
    if (history.Position() == 0)
    {
        LeaveRandomiseMode();
        return;
    }
    const TreePanelHiddenWhileRolling hidden(treePanel);
    DeleteStepObjects();
    ConnectTexture(history.At(0).Restore());
    MarkPlanetChangedAfterRoll();
    stepLeaves.clear();
    stepTextures.clear();
    LeaveRandomiseMode();
}

void VornMUITextureEdit::ForgetRandomiseState()
{
    EndRandomiseMode();
    startLeaves.clear();
    startTextures.clear();
    startFunctions.clear();
}

void VornMUITextureEdit::LeaveRandomiseMode()
{
    if (!randomising)
        return;
    ForgetRandomiseState();
    ReleaseToolBarList();
}

void VornMUITextureEdit::LetGoOfWorld()
{
    if (randomising)
        ForgetRandomiseState();
    watcher.Detach();
    DropParamView();
    if (textureWatch != nullptr)
        textureWatch->Watch(nullptr);
    ForgetTexture();
    param = nullptr;
    texLeaf = nullptr;
    PostCloseRequest();
}
