// The material editor's randomise strip and its history.
#include "materialeditors/VornMUIMaterialEdit.h"

#include "edit/binding/DeleteTexLeaf.h"
#include "edit/binding/LeafCollections.h"
#include "materialeditors/MatRandomizeControlGroup.h"
#include "materialeditors/MUIMaterialTreePanel.h"
#include "materialeditors/RandomiseStripButtons.h"
#include "materialeditors/SortedUnion.h"
#include "materialeditors/TreePanelHiddenWhileRolling.h"
#include "random/MaterialRandomizer.h"
#include "random/MaterialUseInfo.h"
#include "random/RandomQueueNode.h"
#include "services/LoadingScope.h"

#include "VornCore/Core.h"
#include "VornCore/Function.h"
#include "VornCore/Material.h"
#include "VornCore/MUIMaterial.h"
#include "VornCore/MUITexture.h"
#include "VornCore/ParamObj.h"
#include "VornCore/RenderObject.h"
#include "VornCore/TextureLeaf.h"
#include "VornUI/VornListBox.h"

#include <algorithm>
#include <vector>

void VornMUIMaterialEdit::BuildRandomiseStrip()
{
    BuildStrip(std::make_unique<MatRandomizeControlGroup>(this), "Alter Current Material", "Make New Material",
               "Commit Current Material");
}

void VornMUIMaterialEdit::EnterRandomiseMode()
{
    if (BeginRandomiseMode())
        ClearStepObjects();
}

MaterialUseInfo VornMUIMaterialEdit::UseInfo() const
{
    if (RenderObject* carrier = watcher.GetRenderObject())
        return MaterialUseInfo(carrier);
    if (owner != nullptr)
        return MaterialUseInfo(owner, slot);
    return MaterialUseInfo();
}

ParamObj* VornMUIMaterialEdit::ShownState() const
{
    return material;
}

void VornMUIMaterialEdit::PlugInState(ParamObj* state)
{
    PlugIn(dynamic_cast<Material*>(state));
}

void VornMUIMaterialEdit::CollectStateObjects(ParamObj* state)
{
    CollectStepObjects(dynamic_cast<Material*>(state));
}

// An unbound editor has no slot to plug a roll into: the roll would stay
// behind in the world, owned by no state.
void VornMUIMaterialEdit::Randomise(bool alter)
{
    if (!IsBound() || (alter && material == nullptr))
        return;
    const TreePanelHiddenWhileRolling hidden(treePanel);
    EnterRandomiseMode();
    const bool atStart = history.Position() == 0;
    StoreShownState(atStart);
    MaterialRandomizer randomizer(UseInfo());
    if (alter)
    {
        Material* m = nullptr;
        if (!atStart)
        {
            DeleteStepObjects();
            m = dynamic_cast<Material*>(history.Current().Restore());
        }
        else
        {
            // The starting material stays untouched in the world.
            const LoadingScope loading;
            m = dynamic_cast<Material*>(material->Clone(1, 1));
        }
        CollectStepObjects(m);
        if (auto* tree = dynamic_cast<MUIMaterial*>(m))
            randomizer.AlterMaterial(tree);
        // What the alteration replaced still counts as this state's.
        MergeStepObjects(m);
        PlugIn(m);
    }
    else
    {
        if (!atStart)
            DeleteStepObjects();
        MUIMaterial* m = randomizer.MakeRandomMaterial();
        PlugIn(m);
        CollectStepObjects(m);
    }
    MarkPlanetChanged();
    history.AddRolledState();
    UpdateRandomiseLabel();
}

void VornMUIMaterialEdit::LeaveRandomiseMode()
{
    if (!randomising)
        return;
    // Their objects stay in the world, owned by the material kept.
    EndRandomiseMode();
    ClearStepObjects();
    ReleaseToolBarList();
}

void VornMUIMaterialEdit::CollectStepObjects(Material* m)
{
    ClearStepObjects();
    MergeStepObjects(m);
}

void VornMUIMaterialEdit::MergeStepObjects(Material* m)
{
    auto* tree = dynamic_cast<MUIMaterial*>(m);
    if (tree == nullptr)
        return;
    AddSortedUnion(stepLeaves, GetMaterialTexLeaves(tree));
    AddSortedUnion(stepTextures, GetMaterialTextures(tree));
    AddSortedUnion(stepMaterials, GetLeafMaterials(tree));
}

void VornMUIMaterialEdit::ClearStepObjects()
{
    BlendTreeEditor::ClearStepObjects();
    stepMaterials.clear();
}

// Only what is still in the world goes: a step's object may have gone with
// another it belonged to. The edited tree goes first: a leaf deleted while
// a blend of the tree is still driven by it would be copied into that blend
// and stay behind in the world.
void VornMUIMaterialEdit::DeleteStepObjects()
{
    if (globalCore == nullptr)
    {
        ClearStepObjects();
        return;
    }
    // A converted leaf's copy comes with a copy of its function, a world
    // object that no tree holds.
    const std::vector<Function*> functions = GetConvertedLeafFunctions(stepLeaves);
    if (material != nullptr)
        globalCore->Delete(material);
    for (MUITextureFunction* leaf : stepLeaves)
        if (globalCore->TextureLeaves().Contains(leaf))
            DeleteTexLeaf(leaf);
    for (MUITexture* texture : stepTextures)
        if (globalCore->IsWorldObject(texture))
            globalCore->Delete(texture);
    for (Material* leafMaterial : stepMaterials)
        if (globalCore->IsWorldObject(leafMaterial))
        {
            ForgetLeafMaterial(leafMaterial);
            globalCore->Delete(leafMaterial);
        }
    for (Function* general : functions)
        if (globalCore->IsWorldObject(general))
            globalCore->Delete(general);
    ClearStepObjects();
}
