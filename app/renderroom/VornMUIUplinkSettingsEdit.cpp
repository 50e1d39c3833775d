/*
 * Builds and runs the editor window of one queued render job: a tree with branches for render,
 * file handler and movie settings. The constructor builds the tree once, and SetJob then points
 * the branches at a job and fills the handler branch through a builder. That builder is kept while
 * it can serve the new handler and replaced when it cannot. shownJob and shownHandler record what
 * the rows currently act on, and ForgetJob drops them before they disappear. Changes arrive in
 * OnUpdate, which has the render room refresh its details.
 */
#include "renderroom/VornMUIUplinkSettingsEdit.h"

#include "VornCore/ImageFileHandler.h"
#include "VornUI/VornBranchNode.h"
#include "VornUI/VornButtonToggle.h"
#include "VornUI/VornMainMUITreeControl.h"
#include "VornUI/VornPushButton.h"
#include "VornUI/VornTerminatorControl.h"
#include "VornUI/VornTreeBuilding.h"
#include "VornUI/VornTreeRootNode.h"
#include "edit/binding/MUITreeBuilder.h"
#include "edit/editors/BlobTreePanel.h"
#include "renderroom/RenderSizeNotice.h"
#include "renderroom/VornMovieBranchNode.h"
#include "renderroom/VornRRHQ.h"
#include "renderroom/VornRenderLBBranchNode.h"
#include "renderroom/VornUplinkEntry.h"
#include "shell/MainWindow.h"
#include "shell/VornApp.h"

namespace
{
constexpr const char* HandlerBranchTitle = "File Handler Settings";

// Null when the application, its main window or the room does not exist, so callers must check the
// result.
VornRRHQ* RenderRoom()
{
    VornApp* app = GetVornApp();
    MainWindow* main = app != nullptr ? app->GetMainWindow() : nullptr;
    return main != nullptr ? main->GetRRHQ() : nullptr;
}
} // namespace

VornMUIUplinkSettingsEdit::VornMUIUplinkSettingsEdit(wxWindow* parent, int id, const wxString& title,
                                                     bool toolBarOnTop, const wxPoint& position)
    : VornMUIBaseEditPanel(parent, id, title, toolBarOnTop, position)
{
    BuildContents();
}

VornMUIUplinkSettingsEdit::~VornMUIUplinkSettingsEdit()
{
    // The builder leaves the tree's group, so it goes before the panel.
    handlerBuilder.reset();
    if (treePanel != nullptr)
        treePanel->Destroy();
}

// The order of the added branches fixes their positions in the tree: the handler branch must land
// at HandlerBranchPosition, because ReplaceHandlerBranch later removes and inserts by that number.
void VornMUIUplinkSettingsEdit::BuildContents()
{
    GetMinimiseButton()->SetEnabled(false);
    GetMaximiseButton()->SetEnabled(false);
    SetSize(650, 470);
    wxWindow* body = GetBodyPanel();
    const wxSize bodySize = body->GetClientSize();
    treePanel = NewBlobTreePanel(body, bodySize.x, bodySize.y);
    renderBranch = AddRenderBranch(treePanel->GetTreeRoot(), "Render Settings");
    renderBranch->SetOwner(this);
    handlerBranch = AddBranchToEnd(treePanel, HandlerBranchTitle);
    movieBranch = AddMovieBranch(treePanel->GetTreeRoot(), "Movie Settings");
    // The movie branch has to exist before it can be handed to the render branch, so this link
    // comes after both are added.
    renderBranch->SetMovieBranch(movieBranch);
    AddToEnd(treePanel, new VornTerminatorControl());
    SetMinBodySize(450, 110);
    SetMaxBodySize(1000, 700);
    GetMaximiseButton()->SetEnabled(true);
    treePanel->RefreshTree();
    // Set before the call below, which returns at once while it is false.
    built = true;
    LayoutContents();
}

void VornMUIUplinkSettingsEdit::LayoutContents()
{
    // A layout request that arrives before the tree exists, for instance from a resize during
    // construction, must not touch treePanel.
    if (!built)
        return;
    const wxSize body = GetBodyPanel()->GetSize();
    // The tree is made 50 wider than the body: a body 600 wide gets a tree 650 wide.
    treePanel->SetTreeSize(body.x + 50, body.y);
}

bool VornMUIUplinkSettingsEdit::NotifyRenderRoom()
{
    VornRRHQ* room = RenderRoom();
    if (room == nullptr)
        return false;
    room->RefreshSelectedEntry();
    return true;
}

// The size notice concerns the shown job and is skipped without one, while the room is asked to
// refresh in either case.
void VornMUIUplinkSettingsEdit::OnUpdate(unsigned, VornControl*, VornControlHint*)
{
    if (shownJob != nullptr)
        RenderSizeNotice::TellLater(*this, *shownJob);
    NotifyRenderRoom();
}

// The job goes to the branches first, then the handler rows are settled in one of four ways:
// emptied for no handler, left alone for the same handler, rebound to a compatible one, or rebuilt
// for one that does not fit.
void VornMUIUplinkSettingsEdit::SetJob(VornUplinkEntry* job, ImageFileHandler* handler)
{
    shownJob = job;
    // A size changed before the job was shown here was told (or not) there.
    if (job != nullptr)
        job->TakeSizeNotice();
    renderBranch->SetEntry(job);
    movieBranch->SetEntry(job);
    if (handler == nullptr)
    {
        // Rows of another job's handler must not stay: it may go with its job.
        if (handlerBuilder != nullptr)
        {
            ReplaceHandlerBranch();
            treePanel->RefreshTree();
        }
        return;
    }
    // After a fresh build shownHandler is still null, so the test for an unchanged handler fails
    // and the code goes on to record the handler.
    if (handlerBuilder == nullptr)
    {
        handlerBuilder = std::make_unique<MUITreeBuilder>();
        handlerBuilder->Build(handlerBranch, handler);
        handlerBuilder->Connect(true);
    }
    // A builder whose handler was deleted has let go of it: never the same.
    if (handler == shownHandler && handlerBuilder->GetParamObj() == handler)
        return;
    shownHandler = handler;
    if (handlerBuilder->GetParamObj() == handler ||
        (handlerBuilder->CanRebind(handler) && handlerBuilder->Rebind(handler)))
    {
        handlerBuilder->Refresh(-1, nullptr);
        treePanel->RefreshTree();
        return;
    }
    ReplaceHandlerBranch();
    treePanel->RefreshTree();
    // This second pass finds no builder, because ReplaceHandlerBranch dropped it, and so builds
    // new rows for the handler.
    SetJob(job, handler);
}

// The builder goes first because it works on rows of the branch deleted here. RemoveAtPosition
// hands the removed node back through old, and deleting it is then up to this method. The new
// branch takes the same position, so the movie branch keeps its place behind it.
void VornMUIUplinkSettingsEdit::ReplaceHandlerBranch()
{
    handlerBuilder.reset();
    shownHandler = nullptr;
    VornTreeRootNode* root = treePanel->GetTreeRoot();
    VornLeafNode* old = nullptr;
    if (root->RemoveAtPosition(old, HandlerBranchPosition))
        delete old;
    handlerBranch = AddBranchAtPosition(treePanel, HandlerBranchPosition, HandlerBranchTitle);
}

void VornMUIUplinkSettingsEdit::ForgetJob(const VornUplinkEntry* job)
{
    if (job == nullptr || !built)
        return;
    // The handler is compared through the job, so this match only works while the job still holds
    // the handler that is shown.
    const bool showsHandler = shownHandler != nullptr && job->GetImageHandler() == shownHandler;
    if (job != shownJob && !showsHandler)
        return;
    if (handlerBuilder != nullptr)
        ReplaceHandlerBranch();
    // When only the handler matched, the render and movie branches stay on their own job and just
    // the handler rows are dropped.
    if (job == shownJob)
    {
        renderBranch->SetEntry(nullptr);
        movieBranch->SetEntry(nullptr);
        shownJob = nullptr;
    }
    treePanel->RefreshTree();
}
