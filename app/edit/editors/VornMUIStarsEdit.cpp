/*
 * Shows the world's backdrop as rows and replaces the whole tree when that backdrop is deleted,
 * chosen anew or loaded. The editor registers with the backdrop it shows; when that one goes,
 * Destroying hides it from GetBackdrop and queues a Rebuild, which tears down, builds and
 * registers again. Choosing a kind takes the same queued path, while a library load rebuilds at
 * once. The rebuilding flag and the watched pointer are what keep the steps in between away from a
 * dying backdrop.
 */
#include "edit/editors/VornMUIStarsEdit.h"

#include "edit/ObjectPresenceStep.h"
#include "edit/binding/MUITreeBuilder.h"
#include "edit/editors/BackdropTypeLB.h"
#include "edit/editors/EditorLibrarySave.h"
#include "edit/editors/LibraryLoadSession.h"
#include "edit/editors/VornBaseEditEvent.h"
#include "edit/editors/VornMUIEditorLinks.h"
#include "edit/panels/VornMUIHQ.h"
#include "services/GlobalAssets.h"

#include "VornCore/Core.h"
#include "VornCore/Environment.h"
#include "VornCore/Plugin.h"
#include "VornUI/AssetManager.h"
#include "VornUI/MUITreeSeperator.h"
#include "VornUI/VornBlobbyControl.h"
#include "VornUI/VornMainMUITreeControl.h"
#include "VornUI/VornTerminatorControl.h"
#include "VornUI/VornTreeBuilding.h"
#include "VornUI/VornTreeRootNode.h"
#include "VornUtil/Color.h"

#include <memory>
#include <vector>

namespace
{
constexpr int StarsLibrary = 7;
constexpr int SeparatorWidth = 220;
} // namespace

VornMUIStarsEdit::VornMUIStarsEdit(wxWindow* parent, int id, const wxString& title, const wxString& iconImage,
                                   bool toolBarOnTop, const wxPoint& position)
    : VornMUIBaseEditPanel(parent, id, title, iconImage, toolBarOnTop, position)
{
    AddRTRButtons();
    BuildPopupMenu("stars_edit_menu.mnu");
    BuildTree();
    Watch();
    SetIconImage("mui_icon_stars.sts");
    FitToTree(panel);
    LayoutContents();
}

VornMUIStarsEdit::~VornMUIStarsEdit()
{
    Teardown();
}

Backdrop* VornMUIStarsEdit::GetBackdrop() const
{
    // The Core may still hold the dying backdrop after Destroying, so the flag, not the Core's
    // pointer, decides until Rebuild clears it.
    return rebuilding || globalCore == nullptr ? nullptr : globalCore->GetBackdrop();
}

const VornwxBitmapCache* VornMUIStarsEdit::GetStowImages()
{
    return SkinImages("mui_editstow_sky.sts");
}

std::string VornMUIStarsEdit::GetTitle()
{
    Backdrop* backdrop = GetBackdrop();
    return backdrop != nullptr ? backdrop->Name() : "None";
}

void VornMUIStarsEdit::BuildTree()
{
    // The builder is released before the panel that holds the rows it made.
    builder.reset();
    if (panel != nullptr)
        panel->Destroy();
    panel = new VornMainMUITreeControl();
    panel->Create(200, &GlobalAssetManager, 0, 0, 400, 350, GetBodyPanel(), -1, nullptr, 0);
    // Hidden while the rows go in and shown once the tree is complete.
    panel->Hide();
    if (Backdrop* backdrop = GetBackdrop())
    {
        builder = std::make_unique<MUITreeBuilder>();
        builder->Build(panel->GetTreeRoot(), backdrop);
        builder->Connect(true);
    }
    else
        AddToBegin(panel, new VornTerminatorControl());
    Color line(0.5, 0.5, 0.5);
    GlobalAssetManager.GetColour("mui_curveedit_treesep_col", line);
    // Each AddToBegin lands above the one before, so the top rows are added from the bottom up:
    // separator, type row, blob row.
    AddToBegin(panel, new MUITreeSeperator(SeparatorWidth, line));
    AddToBegin(panel, new BackdropTypeLB(&GlobalAssetManager, this));
    Color blob;
    GlobalAssetManager.GetColour("mui_editor_toolbar", blob);
    AddToBegin(panel, new VornBlobbyControl(blob));
    panel->RefreshTree();
    panel->Show();
}

void VornMUIStarsEdit::Watch()
{
    // The old registration ends first, so the editor is registered with one backdrop at a time.
    StopWatching();
    if (Backdrop* backdrop = GetBackdrop())
    {
        backdrop->RegisterCallback(this);
        watched = backdrop;
    }
}

void VornMUIStarsEdit::StopWatching()
{
    // Reads the watched backdrop, so it must still exist here; Destroying clears the pointer for
    // one that is going.
    if (watched != nullptr && watched->CurrentlyRegistered(this))
        watched->DeRegisterCallback(this);
    watched = nullptr;
}

void VornMUIStarsEdit::Teardown()
{
    StopWatching();
    builder.reset();
    if (panel != nullptr)
    {
        panel->Hide();
        panel->Destroy();
        panel = nullptr;
    }
}

void VornMUIStarsEdit::LayoutContents()
{
    if (panel == nullptr)
        return;
    const wxSize body = GetBodyPanel()->GetSize();
    panel->SetTreeSize(body.x + 50, body.y);
}

void VornMUIStarsEdit::Destroying()
{
    // Cleared without deregistering, so that the Teardown inside the later Rebuild does not reach
    // for an object that is gone by then.
    watched = nullptr;
    rebuilding = true;
    // The rebuild is only queued, because this runs in the middle of the backdrop's deletion. It
    // asks for no fit, so the editor keeps its size.
    RequestRebuild(false);
}

void VornMUIStarsEdit::GainFocus()
{
    SendEditEvent(VornBaseEditEvent::RaiseEditor);
}

// The backdrop is saved with the planet: another kind, or none, marks it
// changed.
void VornMUIStarsEdit::ChooseKind(Plugin* kind)
{
    // Choosing "None" when there is no backdrop changes nothing and leaves the world unmarked.
    Backdrop* old = GetBackdrop();
    if (old != nullptr || kind != nullptr)
        globalCore->SetModified(true);
    // Deleting the shown backdrop leads to Destroying, which queues the rebuild; that is why the
    // "None" case can return below without asking for one.
    if (old != nullptr)
        globalCore->Delete(old);
    if (kind == nullptr)
        return;
    globalCore->SetBackdrop(dynamic_cast<Backdrop*>(globalCore->Create(kind->ObjectID())));
    // Fits the editor only when there was no backdrop before. When one kind replaces another, this
    // joins the request that Destroying has already queued.
    RequestRebuild(old == nullptr);
}

void VornMUIStarsEdit::RequestRebuild(bool fit)
{
    // Requests merge into one rebuild, and a fit asked for by one of them is kept: false followed
    // by true gives a single rebuild that fits.
    fitOnRebuild = fitOnRebuild || fit;
    if (rebuildPending)
        return;
    rebuildPending = true;
    CallAfter(&VornMUIStarsEdit::Rebuild);
}

void VornMUIStarsEdit::Rebuild()
{
    // Cleared first, so a request made during the rebuild queues another one and is not lost.
    rebuildPending = false;
    Teardown();
    // Must come before BuildTree and Watch, which would otherwise see no backdrop and build the
    // terminator row.
    rebuilding = false;
    BuildTree();
    Watch();
    if (fitOnRebuild)
        FitToTree(panel);
    fitOnRebuild = false;
    LayoutContents();
}

void VornMUIStarsEdit::OnMenuCommand(int id)
{
    if (id == SaveCommand)
        Save();
    else if (id == LoadCommand)
        Load();
}

void VornMUIStarsEdit::Save()
{
    if (Backdrop* backdrop = GetBackdrop())
        EditorLibrarySave::Run(this, StarsLibrary, {backdrop});
}

void VornMUIStarsEdit::Load()
{
    LibraryLoadSession session(StarsLibrary);
    Backdrop* old = GetBackdrop();
    if (!session.Run())
        return;
    if (session.Stream() == nullptr)
        return;
    std::vector<Plugged*> loaded;
    if (!session.LoadAll(loaded))
    {
        LibraryLoadSession::ShowLoadError("Sorry, that library doesn't contain a Backdrop.");
        return;
    }
    if (!session.Holds(loaded, {OT_BACKDROP}, "Stars"))
        return;
    // Ends the registration before the old backdrop is deleted, so that deletion does not queue a
    // second rebuild through Destroying.
    Teardown();
    std::unique_ptr<ObjectPresenceStep> leaving;
    // The undo step takes the old backdrop while it is still in the world, before the loop deletes
    // it.
    if (old != nullptr && globalCore->IsWorldObject(old))
        leaving = ObjectPresenceStep::Leaving({old});
    std::vector<Plugged*> coming;
    for (Plugged* object : loaded)
    {
        auto* backdrop = dynamic_cast<Backdrop*>(object);
        if (backdrop != nullptr && object->ObjectType() == OT_BACKDROP)
        {
            globalCore->SetBackdrop(backdrop);
            if (old != nullptr)
                globalCore->Delete(old);
            // Nulled after the delete, so another backdrop in the same library cannot delete it a
            // second time.
            old = nullptr;
            coming.push_back(backdrop);
        }
        else
            globalCore->Delete(object);
    }
    // One step covers both directions: what left, what came, and everything the session made.
    // Without an old backdrop the leaving part is null.
    if (VornMUIHQ* manager = editorlinks::EditModeManager())
        manager->RecordLoad(std::move(leaving), coming, session.Made());
    BuildTree();
    Watch();
    FitToTree(panel);
    LayoutContents();
}
