#pragma once

#include <memory>
#include <string>

#include "edit/editors/VornMUIBaseEditPanel.h"

class ImageFileHandler;
class MUITreeBuilder;
class VornBranchNode;
class VornMainMUITreeControl;
class VornMovieBranchNode;
class VornRenderLBBranchNode;
class VornUplinkEntry;

// The render room's floating editor of one queued job: its render settings
// (copied from a preset or a user setting, or edited freely), the parameters
// of its image handler and, for a movie, duration, frame rate and frame
// range. Changes go straight into the job; after each render-settings change
// the room shows its selected job again. It owns neither the job nor the
// handler: before the room deletes a job or replaces a job's handler it
// calls ForgetJob, so the rows never act on a handler that is gone.
//
// The tree root holds, by position: 0 the blob row, 1 "Render Settings",
// 2 "File Handler Settings", 3 "Movie Settings", 4 the terminator.
class VornMUIUplinkSettingsEdit : public VornMUIBaseEditPanel
{
public:
    static constexpr int HandlerBranchPosition = 2;

    VornMUIUplinkSettingsEdit(wxWindow* parent, int id, const wxString& title, bool toolBarOnTop,
                              const wxPoint& position);
    ~VornMUIUplinkSettingsEdit() override;

    int GetEditorID() override { return -1; }
    std::string GetTitle() override { return std::string(); }
    void LayoutContents() override;
    // Asks the render room to show its selected job again; false when there
    // is no render room.
    virtual bool NotifyRenderRoom();

    void Destroying() override {}
    void GainFocus() override {}
    void LooseFocus() override {}
    void OnUpdate(unsigned id, VornControl* source, VornControlHint* hint) override;

    // Shows the job; its handler's rows under "File Handler Settings" (an
    // empty branch for a job without a handler).
    void SetJob(VornUplinkEntry* job, ImageFileHandler* handler);
    // When the editor shows the job or its handler: the branches let go of
    // the job and the handler rows go. Call before the job is deleted or its
    // handler replaced.
    void ForgetJob(const VornUplinkEntry* job);

    VornMainMUITreeControl* GetTreePanel() const { return treePanel; }
    VornRenderLBBranchNode* GetRenderBranch() const { return renderBranch; }
    VornBranchNode* GetHandlerBranch() const { return handlerBranch; }
    VornMovieBranchNode* GetMovieBranch() const { return movieBranch; }
    MUITreeBuilder* GetHandlerBuilder() const { return handlerBuilder.get(); }
    ImageFileHandler* GetShownHandler() const { return shownHandler; }
    VornUplinkEntry* GetShownJob() const { return shownJob; }
    bool IsBuilt() const { return built; }

private:
    void BuildContents();
    // Drops the handler rows: a fresh, empty branch at its place.
    void ReplaceHandlerBranch();

    // A child window of the body; deleted with the frame's children, after
    // the builder (see the destructor).
    VornMainMUITreeControl* treePanel = nullptr;
    VornRenderLBBranchNode* renderBranch = nullptr;
    VornBranchNode* handlerBranch = nullptr;
    VornMovieBranchNode* movieBranch = nullptr;
    std::unique_ptr<MUITreeBuilder> handlerBuilder;
    ImageFileHandler* shownHandler = nullptr;
    VornUplinkEntry* shownJob = nullptr;
    bool built = false;
};
