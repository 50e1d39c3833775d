#pragma once

#include <memory>
#include <string>

#include <wx/statbmp.h>

#include "VornUI/VornMUIMovieBar.h"
#include "edit/editors/VornMUIBaseEditPanel.h"
#include "view/AnimationCallBack.h"

class MUIMovieBarCG;
class MUIMovieButtonsCG;
class MUITreeTextEdits;
class VornButtonToggle;
class VornMUIGroupWindow;
class VornMUIHQ;
class VornPushButton;

// The edit-mode editor of the application's camera path (editor 107): it
// records, plays, stops and seeks the path, shows the current time and the
// playback duration, narrows the played range on its movie bar and hands
// the movie on to the render queue or the log. The path lives in the
// application; the editor follows it as an animation listener of the
// edit-mode manager from its building to its teardown.
class VornMUIMovieEdit : public VornMUIBaseEditPanel, public AnimationCallBack
{
public:
    static constexpr int EditorId = 107;
    static constexpr int BodyWidth = 850;
    static constexpr int BodyHeight = 205;
    enum : int
    {
        ResetToolId = 101,
        GoToStartId = 101,
        StopId = 103,
        PlayId = 104,
        RecordId = 105,
        GoToEndId = 107
    };
    enum : int
    {
        QueueMovieCommand = 102,
        LogMovieCommand = 103
    };
    // Render job and log entry kinds of a movie.
    static constexpr int MovieRenderJobKind = 1;
    static constexpr int MovieLogEntryKind = 101;

    VornMUIMovieEdit();
    VornMUIMovieEdit(wxWindow* parent, int id, const wxString& title, const wxString& iconImage, bool toolBarOnTop,
                     const wxPoint& position);
    ~VornMUIMovieEdit() override;

    using VornMUIBaseEditPanel::Create;
    bool Create(wxWindow* parent, int id, const wxString& title, const wxString& iconImage, bool toolBarOnTop,
                const wxPoint& position) override;
    int GetEditorID() override { return EditorId; }
    bool IsParamEditor() override { return false; }
    const VornwxBitmapCache* GetStowImages() override;
    std::string GetTitle() override { return "Movie Editor"; }
    void Teardown() override;
    void OnToolCommand(int id) override;
    void OnMenuCommand(int id) override;
    void OnUpdate(unsigned id, VornControl* source, VornControlHint* hint) override;

    // Shows the path as it is: range, position, duration, and what runs.
    void UpdateControls();
    // The edit mode's movie commands and the buttons' actions.
    void Record();
    void Stop();
    void Play();
    void GoToStart();
    void GoToEnd();
    // The tool button: ends what runs and empties the path.
    void Reset();

    void AnimationStopped() override;
    void SetTime(double seconds) override;
    void SetDuration(double seconds) override;
    void SetPosition(double fraction) override;

    VornMainMUITreeControl* GetTreePanel() const { return treePanel; }
    MUITreeTextEdits* GetTimeRow() const { return timeRow; }
    MUITreeTextEdits* GetDurationRow() const { return durationRow; }
    VornMUIMovieBar& GetMovieBar() { return movieBar; }
    const wxStaticBitmap& GetDecoration() const { return decoration; }
    VornMUIGroupWindow* GetButtonWindow() const { return buttonWindow; }
    VornPushButton* GetGoToStartButton() const { return goToStart.get(); }
    VornPushButton* GetStopButton() const { return stop.get(); }
    VornButtonToggle* GetPlayToggle() const { return play.get(); }
    VornButtonToggle* GetRecordToggle() const { return record.get(); }
    VornPushButton* GetGoToEndButton() const { return goToEnd.get(); }
    MUIMovieButtonsCG& GetButtonsGroup() { return *buttonsGroup; }

private:
    void ClearPointers();
    void BuildContents();
    void BuildTree();
    void BuildDecoration();
    void BuildButtons();
    void EnableControls(bool enable);
    void ReleaseTree();
    void ReleaseButtons();

    VornMUIHQ* manager = nullptr;
    // Owned; destroyed before the frame's other children.
    VornMainMUITreeControl* treePanel = nullptr;
    MUITreeTextEdits* timeRow = nullptr;
    MUITreeTextEdits* durationRow = nullptr;
    // The groups outlive the controls that report to them.
    std::unique_ptr<MUIMovieButtonsCG> buttonsGroup;
    std::unique_ptr<MUIMovieBarCG> barGroup;
    wxStaticBitmap decoration;
    VornMUIMovieBar movieBar;
    // A child of the body; the buttons are its children, taken out of
    // their group before they go.
    VornMUIGroupWindow* buttonWindow = nullptr;
    std::unique_ptr<VornPushButton> goToStart;
    std::unique_ptr<VornPushButton> stop;
    std::unique_ptr<VornButtonToggle> play;
    std::unique_ptr<VornButtonToggle> record;
    std::unique_ptr<VornPushButton> goToEnd;
};
