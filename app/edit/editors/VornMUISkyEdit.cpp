/*
 * Shows the world's sky as a tree, with the atmosphere first, then the cloud layers, then a
 * terminator, and handles the commands that add layers or save and load the sky. The tree is built
 * from what globalCore holds, and a load or ShowWorldSky discards it and builds it afresh. Control
 * updates go to the atmosphere branch and to the branches in cloudBranches. A branch that is
 * retired leaves that list at once but waits in a second one until the next menu command or until
 * the tree is destroyed.
 */
#include "edit/editors/VornMUISkyEdit.h"

#include "edit/ObjectPresenceStep.h"
#include "edit/editors/BlobTreePanel.h"
#include "edit/editors/EditorLibrarySave.h"
#include "edit/editors/LibraryLoadSession.h"
#include "edit/editors/SkyEditAtmosLBBranch.h"
#include "edit/editors/SkyEditCloudLBBranch.h"
#include "edit/editors/VornMUIEditorLinks.h"
#include "edit/panels/VornMUIHQ.h"
#include "services/GlobalAssets.h"

#include "VornCore/Core.h"
#include "VornCore/Environment.h"
#include "VornUI/AssetManager.h"
#include "VornUI/VornControlGroup.h"
#include "VornUI/VornMainMUITreeControl.h"
#include "VornUI/VornTerminatorControl.h"
#include "VornUI/VornTreeBuilding.h"
#include "VornUI/VornTreeRootNode.h"

#include <algorithm>
#include <memory>

namespace
{
constexpr int SkyLibrary = 10;

bool Contains(const std::vector<Plugged*>& objects, const Plugged* object)
{
    return std::find(objects.begin(), objects.end(), object) != objects.end();
}
} // namespace

// The object parameter is unused, since the tree takes its content from globalCore. FitToTree
// comes last because BuildTree creates the panel it needs.
VornMUISkyEdit::VornMUISkyEdit(wxWindow* parent, int id, ParamObj*, const wxString& title, const wxString& iconImage,
                               bool toolBarOnTop, const wxPoint& position)
    : VornMUIBaseEditPanel(parent, id, title, iconImage, toolBarOnTop, position)
{
    AddRTRButtons();
    BuildPopupMenu("mui_sky_menu.mnu");
    BuildTree();
    FitToTree(panel);
}

VornMUISkyEdit::~VornMUISkyEdit()
{
    Teardown();
}

const VornwxBitmapCache* VornMUISkyEdit::GetStowImages()
{
    return SkinImages("mui_edtstow_sky.sts");
}

VornTreeNode* VornMUISkyEdit::GetTreeNode() const
{
    return panel != nullptr ? GetTree(panel) : nullptr;
}

void VornMUISkyEdit::BuildTree()
{
    panel = NewBlobTreePanel(GetBodyPanel(), 400, 400);
    VornTreeNode* tree = GetTree(panel);
    atmosphereBranch = new SkyEditAtmosLBBranch(tree);
    tree->AddToEnd(atmosphereBranch);
    atmosphereBranch->DoStartSequence();
    const TList<CloudLayer*>& layers = globalCore->CloudLayers();
    // Walks the list backwards and appends each branch, so layers A, B, C appear below the
    // atmosphere as C, B, A.
    for (int i = layers.Count() - 1; i >= 0; --i)
    {
        CloudLayer* layer = layers.GetAt(i);
        StartCloudBranch(new SkyEditCloudLBBranch(tree, layer, layer->TypeName(), this), tree->GetSize());
    }
    // The terminator must stay the last node: AddCloudLayer counts back from it.
    AddToEnd(panel, new VornTerminatorControl());
    panel->RefreshTree();
    panel->GetTreeControlGroup()->Register(static_cast<MessageReceiver*>(this));
    LayoutContents();
}

// A position at or past the end appends. The branch is in the tree before its start sequence runs,
// and joins cloudBranches only afterwards, so OnUpdate doesn't reach it while it is starting.
SkyEditCloudLBBranch* VornMUISkyEdit::StartCloudBranch(SkyEditCloudLBBranch* branch, int position)
{
    VornTreeNode* tree = GetTree(panel);
    if (position >= tree->GetSize())
        tree->AddToEnd(branch);
    else
        tree->AddAtPosition(branch, position);
    branch->DoStartSequence();
    cloudBranches.push_back(branch);
    return branch;
}

void VornMUISkyEdit::DeleteRetired()
{
    retired.clear();
}

void VornMUISkyEdit::DestroyTree()
{
    // Retired branches' headers are windows of the panel: they go first.
    DeleteRetired();
    if (panel == nullptr)
        return;
    panel->GetTreeControlGroup()->DeRegister(static_cast<MessageReceiver*>(this));
    // The branch pointers are dropped before the panel is destroyed, so an update arriving
    // meanwhile finds no branch to call. The null panel then makes a second call return early.
    atmosphereBranch = nullptr;
    cloudBranches.clear();
    panel->Destroy();
    panel = nullptr;
}

void VornMUISkyEdit::Teardown()
{
    DestroyTree();
}

void VornMUISkyEdit::ShowWorldSky()
{
    DestroyTree();
    BuildTree();
    FitToTree(panel);
}

void VornMUISkyEdit::LayoutContents()
{
    if (panel == nullptr)
        return;
    const wxSize body = GetBodyPanel()->GetSize();
    // The tree is made 50 wider than the body: a body of 400 by 300 gives 450 by 300.
    panel->SetTreeSize(body.x + 50, body.y);
    Refresh(false);
}

// Only moves the branch between lists, because the caller may be the branch itself, still inside
// its OnUpdate. Call it once per branch, or it is listed twice.
void VornMUISkyEdit::RetireCloudBranch(SkyEditCloudLBBranch* branch)
{
    cloudBranches.erase(std::remove(cloudBranches.begin(), cloudBranches.end(), branch), cloudBranches.end());
    retired.emplace_back(branch);
}

void VornMUISkyEdit::OnUpdate(unsigned id, VornControl* source, VornControlHint* hint)
{
    VornMUIBaseEditPanel::OnUpdate(id, source, hint);
    if (atmosphereBranch != nullptr)
        atmosphereBranch->OnUpdate(id, source, hint);
    // A branch may retire itself while hearing the update.
    const std::vector<SkyEditCloudLBBranch*> branches = cloudBranches;
    // Walks the copy, as a retirement erases from cloudBranches and would invalidate an iterator
    // into it.
    for (SkyEditCloudLBBranch* branch : branches)
        branch->OnUpdate(id, source, hint);
}

void VornMUISkyEdit::OnMenuCommand(int id)
{
    DeleteRetired();
    switch (id)
    {
    case SaveSkyCommand:
        SaveSky();
        break;
    case LoadSkyCommand:
        LoadSky(true);
        break;
    case AddCloudLayerCommand:
        AddCloudLayer();
        break;
    case LoadCloudLayersCommand:
        LoadSky(false);
        break;
    default:
        break;
    }
}

void VornMUISkyEdit::AddCloudLayer()
{
    if (panel == nullptr)
        return;
    VornTreeNode* tree = GetTree(panel);
    // With an atmosphere, two layers and the terminator the size is 4, so the terminator is at 3
    // and the last layer at 2. With no layers the node before it is the atmosphere branch, the
    // cast gives null and a new branch is added.
    const int terminator = tree->GetSize() - 1;
    // At most one empty branch, at the end.
    auto* last = dynamic_cast<SkyEditCloudLBBranch*>(tree->GetAtPos(terminator - 1));
    if (last != nullptr && last->GetLayer() == nullptr)
        return;
    // Inserting at the terminator's own index pushes it down one place, so it remains last.
    StartCloudBranch(new SkyEditCloudLBBranch(tree, this), terminator);
    panel->RefreshTree();
}

void VornMUISkyEdit::SaveSky()
{
    std::vector<Plugged*> sky;
    // The atmosphere, if there is one, goes first and the layers follow in list order; an empty
    // sky never opens the save.
    if (Atmosphere* atmosphere = globalCore->GetAtmosphere())
        sky.push_back(atmosphere);
    const TList<CloudLayer*>& layers = globalCore->CloudLayers();
    for (int i = 0; i < layers.Count(); ++i)
        sky.push_back(layers.GetAt(i));
    if (!sky.empty())
        EditorLibrarySave::Run(this, SkyLibrary, sky);
}

void VornMUISkyEdit::LoadSky(bool replacing)
{
    LibraryLoadSession session(SkyLibrary);
    if (!session.Run())
        return;
    if (session.Stream() == nullptr)
        return;
    std::vector<Plugged*> loaded;
    if (!session.LoadAll(loaded))
    {
        LibraryLoadSession::ShowLoadError(replacing ? "Sorry, that library doesn't contain a Atmosphere."
                                                    : "Sorry, that library doesn't contain a CloudLayer.");
        return;
    }
    // The sky there is only replaced by a sky.
    const bool fits = replacing ? session.Holds(loaded, {OT_ATMOSPHERE, OT_CLOUD_LAYER}, "Atmosphere or Cloud Layer")
                                : session.Holds(loaded, {OT_CLOUD_LAYER}, "Cloud Layer");
    if (fits)
        TakeLoaded(loaded, session.Made(), replacing);
}

// The order matters: the undo step is taken while the old objects still exist, then they are
// deleted, the loaded ones are adopted, and the tree is rebuilt from the result.
void VornMUISkyEdit::TakeLoaded(const std::vector<Plugged*>& loaded, const std::vector<Plugged*>& made,
                                bool replacing)
{
    // What the load replaces, as it is, for the undo step.
    std::unique_ptr<ObjectPresenceStep> leaving;
    if (replacing)
    {
        std::vector<Plugged*> going;
        if (Atmosphere* atmosphere = globalCore->GetAtmosphere(); globalCore->IsWorldObject(atmosphere))
            going.push_back(atmosphere);
        const TList<CloudLayer*>& layers = globalCore->CloudLayers();
        // Loaded layers may already be in the world's list, so they are skipped here and not
        // recorded as leaving.
        for (int i = 0; i < layers.Count(); ++i)
            if (!Contains(loaded, layers.GetAt(i)) && globalCore->IsWorldObject(layers.GetAt(i)))
                going.push_back(layers.GetAt(i));
        if (!going.empty())
            leaving = ObjectPresenceStep::Leaving(going);
    }
    if (replacing)
    {
        if (Atmosphere* atmosphere = globalCore->GetAtmosphere())
            globalCore->Delete(atmosphere);
        const auto loadedLayers = static_cast<int>(std::count_if(
            loaded.begin(), loaded.end(), [](const Plugged* object) { return object->ObjectType() == OT_CLOUD_LAYER; }));
        TList<CloudLayer*>& layers = globalCore->CloudLayers();
        // With old layers A and B and loaded ones C and D listed, the count falls from 4 to 2 as A
        // and then B go. The loop relies on Delete taking the layer out of this list.
        while (layers.Count() > loadedLayers)
        {
            CloudLayer* old = nullptr;
            for (int i = 0; i < layers.Count() && old == nullptr; ++i)
                if (!Contains(loaded, layers.GetAt(i)))
                    old = layers.GetAt(i);
            // Only loaded layers are left, so stop here; otherwise the loop would never end.
            if (old == nullptr)
                break;
            globalCore->Delete(old);
        }
    }
    // From here until BuildTree there is no panel, so nothing in between may use it.
    DestroyTree();
    std::vector<Plugged*> coming;
    for (Plugged* object : loaded)
    {
        // An atmosphere is adopted only when replacing. Cloud layers are kept in both modes, and
        // anything else is deleted and stays out of the undo record.
        if (object->ObjectType() == OT_ATMOSPHERE && replacing && dynamic_cast<Atmosphere*>(object) != nullptr)
        {
            globalCore->SetAtmosphere(static_cast<Atmosphere*>(object));
            coming.push_back(object);
        }
        else if (object->ObjectType() != OT_CLOUD_LAYER)
            globalCore->Delete(object);
        else
            coming.push_back(object);
    }
    // The leaving step is null when nothing was replaced. Without a manager the load still stands,
    // but no step is recorded.
    if (VornMUIHQ* manager = editorlinks::EditModeManager())
        manager->RecordLoad(std::move(leaving), coming, made);
    BuildTree();
    FitToTree(panel);
}
