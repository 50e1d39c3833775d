/*
 * Runs the list and rows of one cloud layer: show, delete, load, save, or change its kind.
 * OnItemSelected sends each choice to its method, first by list position and then by item data.
 * Each method that removes a layer follows one order: LeavingLayer takes the undo step,
 * DeleteLayer deletes the layer and clears the member, new rows or none are shown, and RecordLoad
 * gets the step. The layer pointer is checked against the world through GetLayer before it is
 * used.
 */
#include "edit/editors/SkyEditCloudLBBranch.h"
#include "edit/ObjectPresenceStep.h"

#include "edit/editors/EditorLibrarySave.h"
#include "edit/editors/KindChoices.h"
#include "edit/editors/LibraryLoadSession.h"
#include "edit/editors/VornMUIEditorLinks.h"
#include "edit/editors/VornMUISkyEdit.h"
#include "edit/panels/VornMUIHQ.h"
#include "shell/VornApp.h"

#include "VornCore/Core.h"
#include "VornCore/Environment.h"
#include "VornCore/Param.h"
#include "VornCore/Plugin.h"
#include "VornUI/VornListBox.h"
#include "VornUI/VornTreeNode.h"

#include <memory>

namespace
{
constexpr int CloudLayerLibrary = 12;
// UpDateData puts one entry, the layer or "None", ahead of "Delete", which fixes this position.
constexpr int DeleteIndex = 1;
constexpr int CloudAltitudeParam = 0;

// Only addresses are compared and the layer is not dereferenced, so the question may be asked of a
// pointer whose object is already deleted.
bool InWorld(const CloudLayer* layer)
{
    if (layer == nullptr || globalCore == nullptr)
        return false;
    const TList<CloudLayer*>& layers = globalCore->CloudLayers();
    for (int i = 0; i < layers.Count(); ++i)
        if (layers.GetAt(i) == layer)
            return true;
    return false;
}

// A layer's default altitude counts from the planet's radius, below the
// usual sea: a new layer is lifted by the sea level, where it can be seen.
void LiftAboveTheSea(CloudLayer& layer)
{
    // With a sea level of 200 an altitude of 1000 becomes 1200; a sea level of 0 or less leaves it
    // alone.
    Param* altitude = layer.GetParam(CloudAltitudeParam);
    FunContext* context = globalCore->BaseFunContext();
    if (altitude != nullptr && globalCore->SeaLevel() > 0.0)
        altitude->Set(altitude->GetDouble(context) + globalCore->SeaLevel(), context);
}
} // namespace

// Marker values that are compared with item data and not dereferenced; OnItemSelected tests for
// both before it casts the data to a Plugin.
void* const SkyEditCloudLBBranch::LoadEntry = reinterpret_cast<void*>(-1);
void* const SkyEditCloudLBBranch::SaveEntry = reinterpret_cast<void*>(-2);

SkyEditCloudLBBranch::SkyEditCloudLBBranch(VornTreeNode* tree, CloudLayer* shown, const std::string& title,
                                           VornMUISkyEdit* owner)
    : ObjectRowsBranch(tree, title), layer(shown), editor(owner)
{
}

SkyEditCloudLBBranch::SkyEditCloudLBBranch(VornTreeNode* tree, VornMUISkyEdit* owner)
    : ObjectRowsBranch(tree, "Cloud Layer"), layer(nullptr), editor(owner)
{
}

CloudLayer* SkyEditCloudLBBranch::GetLayer() const
{
    return InWorld(layer) ? layer : nullptr;
}

void SkyEditCloudLBBranch::UpDateData(VornListBox* box)
{
    CloudLayer* shown = GetLayer();
    box->ClearAll();
    if (shown != nullptr)
        box->Append(shown->Name(), shown);
    else
        box->Append("None", nullptr);
    box->Append("Delete", nullptr);
    box->Append("Load...", LoadEntry);
    if (shown != nullptr)
        box->Append("Save...", SaveEntry);
    AppendOtherKinds(box, OT_CLOUD_LAYER, shown);
    box->SetSelected(0, false);
}

void SkyEditCloudLBBranch::OnStartUp()
{
    UpDateData(GetListBox());
    OnItemSelected();
}

void SkyEditCloudLBBranch::OnItemSelected()
{
    if (GetVornApp() == nullptr || GetVornApp()->GetMainWindow() == nullptr)
        return;
    VornListBox* list = GetListBox();
    const int selected = list->GetSelected();
    void* data = list->GetItemData(selected);
    // Positions are tested before data because "None" and "Delete" both carry null and can't be
    // told apart by it.
    if (selected == 0)
    {
        if (CloudLayer* shown = GetLayer())
            ShowRows(shown);
        else
            SetNull(true);
    }
    else if (selected == DeleteIndex)
        DeleteBranch();
    else if (data == LoadEntry)
        LoadLayer();
    else if (data == SaveEntry)
        SaveLayer();
    else if (data != nullptr)
        ChooseKind(static_cast<Plugin*>(data)->ObjectID());
}

void SkyEditCloudLBBranch::DeleteBranch()
{
    // Only taken out of the tree: its list is still handling this choice.
    VornTreeNode* tree = editor->GetTreeNode();
    // The node handed back in taken is this branch itself; it is not deleted here but passed to
    // RetireCloudBranch once its layer and rows are gone.
    int at = -1;
    VornLeafNode* taken = nullptr;
    if (tree != nullptr && tree->GetNodePos(this, at))
        tree->RemoveAtPosition(taken, at);
    LayOutRoot();
    // DeleteLayer clears the member, after which GetLayer gives null, so the undo step has to be
    // taken first.
    std::unique_ptr<ObjectPresenceStep> leaving = LeavingLayer();
    DeleteLayer();
    DropRows();
    editor->RetireCloudBranch(this);
    if (VornMUIHQ* manager = editorlinks::EditModeManager())
        manager->RecordLoad(std::move(leaving), {});
}

std::unique_ptr<ObjectPresenceStep> SkyEditCloudLBBranch::LeavingLayer() const
{
    CloudLayer* shown = GetLayer();
    return globalCore->IsWorldObject(shown) ? ObjectPresenceStep::Leaving({shown}) : nullptr;
}

void SkyEditCloudLBBranch::DeleteLayer()
{
    if (CloudLayer* shown = GetLayer())
        globalCore->Delete(shown);
    // Cleared even if the world had already lost the layer, so that a later object at the same
    // address isn't mistaken for it.
    layer = nullptr;
}

void SkyEditCloudLBBranch::Show(CloudLayer* shown)
{
    layer = shown;
    ReplaceRows(shown);
    UpDateData(GetListBox());
}

void SkyEditCloudLBBranch::LoadLayer()
{
    {
        LibraryLoadSession session(CloudLayerLibrary);
        std::vector<Plugged*> loaded;
        if (session.Run() && session.Stream() != nullptr)
        {
            if (!session.LoadAll(loaded) || loaded.empty())
                LibraryLoadSession::ShowLoadError("Sorry, that library doesn't contain a CloudLayer.");
            else if (session.Holds({loaded.front()}, {OT_CLOUD_LAYER}, "Cloud Layer"))
                if (auto* loadedLayer = dynamic_cast<CloudLayer*>(loaded.front()))
                {
                    // One undo step brings back the layer the load replaced.
                    std::unique_ptr<ObjectPresenceStep> leaving = LeavingLayer();
                    // The old layer goes only after the library has been read and its first item
                    // found to be a cloud layer; a failed or cancelled load leaves it in place.
                    DeleteLayer();
                    Show(loadedLayer);
                    if (VornMUIHQ* manager = editorlinks::EditModeManager())
                        manager->RecordLoad(std::move(leaving), {loadedLayer}, session.Made());
                }
        }
    }
    // The list still stands on "Load...", so the layer's entry is selected again. In an empty
    // branch GetLayer gives null, which matches "None" at index 0.
    SelectEntryOf(GetLayer());
}

void SkyEditCloudLBBranch::SaveLayer()
{
    GetListBox()->HideExpandedBox();
    if (CloudLayer* shown = GetLayer())
        EditorLibrarySave::Run(editor, CloudLayerLibrary, {shown});
    SelectEntryOf(GetLayer());
}

void SkyEditCloudLBBranch::ChooseKind(unsigned kindId)
{
    // One undo step brings back the layer of the kind chosen away from.
    std::unique_ptr<ObjectPresenceStep> leaving = LeavingLayer();
    DeleteLayer();
    auto* made = dynamic_cast<CloudLayer*>(globalCore->Create(kindId));
    // The kind may fail to give a cloud layer. The old one is gone by then, so the branch is
    // emptied and its list starts with "None".
    if (made == nullptr)
    {
        DropRows();
        UpDateData(GetListBox());
    }
    else
    {
        LiftAboveTheSea(*made);
        Show(made);
    }
    if (VornMUIHQ* manager = editorlinks::EditModeManager())
        manager->RecordLoad(std::move(leaving), {made});
}
