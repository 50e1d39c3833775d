/*
 * Builds the movie editor's body, made of a two-row tree, a range bar and five transport buttons,
 * and ties it to the camera path that the application holds. BuildContents creates the controls
 * and then registers with the edit-mode manager, so animation callbacks find the rows and buttons
 * in place. Button actions go out to the application, while SetTime, SetDuration, SetPosition and
 * AnimationStopped bring its state back to the controls. The bar works in fractions, whereas the
 * rows and SeekPath work in playback seconds. On the way out the manager is left first, then the
 * tree and the buttons are released.
 */
#include "log/VornMUIMovieEdit.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include <wx/image.h>

#include "VornUI/AssetManager.h"
#include "VornUI/FilterDrawing.h"
#include "VornUI/FilterFactories.h"
#include "VornUI/MUITreeTextEdits.h"
#include "VornUI/MUITreeSubEditBox.h"
#include "VornUI/NodeChangedHint.h"
#include "VornUI/RasterConvert.h"
#include "VornUI/VornButtonToggle.h"
#include "VornUI/VornControlGroup.h"
#include "VornUI/VornMainMUITreeControl.h"
#include "VornUI/VornPopUpButton.h"
#include "VornUI/VornPushButton.h"
#include "VornUI/VornTerminatorControl.h"
#include "VornUI/VornTreeBuilding.h"
#include "VornUI/VornTreeRootNode.h"
#include "edit/editors/VornMUIGroupWindow.h"
#include "edit/panels/VornMUIHQ.h"
#include "log/MUIMovieBarCG.h"
#include "log/MUIMovieButtonsCG.h"
#include "services/GlobalAssets.h"
#include "shell/MainWindow.h"
#include "shell/VornApp.h"

namespace
{
constexpr int TreeLabelWidth = 132;
constexpr int TreeY = 88;
// The decoration is 19 pixels wide, an odd number, so it has a middle column (9) that can sit
// exactly on the edge of the label column.
constexpr int DecorationWidth = 19;
constexpr int DecorationHeight = 12;
constexpr int DecorationRadius = 5;

// The tooltip text is looked up in the asset manager by tip and read as UTF-8. The caller owns the
// returned button although parent is its window parent too, so the button has to be deleted before
// parent is destroyed.
template <class Button>
std::unique_ptr<Button> MakeButton(const char* skin, int x, int y, wxWindow* parent, int id, VornControlGroup* group,
                                   const char* tip)
{
    auto button = std::make_unique<Button>(SkinImages(skin), x, y, parent, id, group, 0);
    button->SetToolTip(wxString::FromUTF8(GlobalAssetManager.GetMessage(tip).c_str()));
    button->Show();
    return button;
}

// Playback seconds at a fraction of the playback duration; 0 without one.
double PlaybackFraction()
{
    // With 3 seconds played of a 12 second playback this gives 0.25. Testing for a positive
    // duration first keeps an empty path from dividing by zero.
    VornApp* app = GetVornApp();
    const double playback = app->GetPathPlaybackDuration();
    return playback > 0.0 ? app->GetPathTime() / playback : 0.0;
}
} // namespace

VornMUIMovieEdit::VornMUIMovieEdit() = default;

VornMUIMovieEdit::VornMUIMovieEdit(wxWindow* parent, int id, const wxString& title, const wxString& iconImage,
                                   bool toolBarOnTop, const wxPoint& position)
    : VornMUIBaseEditPanel(parent, id, title, iconImage, toolBarOnTop, position)
{
    ClearPointers();
    BuildContents();
}

VornMUIMovieEdit::~VornMUIMovieEdit()
{
    // Leaving the manager comes first, so that no animation callback can reach rows or buttons
    // that are already gone. Each of the three steps copes with a panel that was never built.
    Teardown();
    ReleaseTree();
    ReleaseButtons();
}

bool VornMUIMovieEdit::Create(wxWindow* parent, int id, const wxString& title, const wxString& iconImage,
                              bool toolBarOnTop, const wxPoint& position)
{
    ClearPointers();
    // Without the base frame there is no body panel to build in. A failure here leaves the
    // pointers null, so the destructor finds nothing to release.
    if (!VornMUIBaseEditPanel::Create(parent, id, title, iconImage, toolBarOnTop, position))
        return false;
    BuildContents();
    return true;
}

// The frame's windows are not built yet: nothing here is released.
void VornMUIMovieEdit::ClearPointers()
{
    manager = nullptr;
    treePanel = nullptr;
    timeRow = nullptr;
    durationRow = nullptr;
    buttonWindow = nullptr;
}

const VornwxBitmapCache* VornMUIMovieEdit::GetStowImages() { return SkinImages("mui_edtstow_movie.sts"); }

void VornMUIMovieEdit::BuildContents()
{
    AddToolButton(ResetToolId, "mui_frame_resetbtn_states.sts", "");
    BuildPopupMenu("mui_movie_menu.mnu");
    SetBodySize(BodyWidth, BodyHeight);
    BuildTree();
    BuildDecoration();
    // Both groups are made before the bar and the buttons, which are handed raw pointers to them.
    buttonsGroup = std::make_unique<MUIMovieButtonsCG>(this);
    barGroup = std::make_unique<MUIMovieBarCG>(this);
    movieBar.Create(SkinPicture("mui_movie_sliderstart.sts"), SkinPicture("mui_movie_sliderend.sts"),
                    SkinPicture("mui_movie_slidertab.sts"), 224, 35, 610, 43, GetBodyPanel(), -1, barGroup.get(), 0);
    movieBar.SetColours(SkinColour("mui_editor_fg"), SkinColour("mui_editor_toolbar"), SkinColour("mui_editor_bg"));
    movieBar.SetUp(23, 10);
    movieBar.Show();
    BuildButtons();

    MainWindow* main = GetVornApp()->GetMainWindow();
    // With no main window or no manager the controls stay built but nothing is registered, and
    // Teardown later finds nothing to undo.
    manager = main != nullptr ? main->GetMUIHQ() : nullptr;
    if (manager == nullptr)
        return;
    // From here on the manager may call the listener methods, which use the rows, the bar and the
    // Play toggle without testing them, so this must stay after the building steps.
    manager->AddAnimationCallBack(this);
    timeRow->SetEditable(false);
    // Equal minimum and maximum sizes hold the body at 850 by 205.
    SetMinBodySize(BodyWidth, BodyHeight);
    SetMaxBodySize(BodyWidth, BodyHeight);
    UpdateControls();
}

void VornMUIMovieEdit::BuildTree()
{
    treePanel = new VornMainMUITreeControl();
    treePanel->Create(TreeLabelWidth, &GlobalAssetManager, 0, TreeY, BodyWidth, BodyHeight, GetBodyPanel(), -1, nullptr,
                      0);
    // The time row holds text because SetTime formats minutes and seconds itself. The duration row
    // holds a number, which OnUpdate reads back as a double.
    timeRow = new MUITreeTextEdits(&GlobalAssetManager, "Current Time", false, PT_STRING);
    durationRow = new MUITreeTextEdits(&GlobalAssetManager, "Duration", false, PT_DOUBLE);
    AddToBegin(treePanel, timeRow);
    AddToEnd(treePanel, durationRow);
    AddToEnd(treePanel, new VornTerminatorControl());
    // Registration is what brings edits of the duration row to OnUpdate. ReleaseTree uses the same
    // cast, so the group is given the same base pointer to remove.
    treePanel->GetTreeControlGroup()->Register(static_cast<MessageReceiver*>(this));
    treePanel->GetTreeRoot()->Refresh();
}

// Joins the tool bar to the tree's label column: a tool-bar tab with a
// rounded foot, cut back into the body on both sides.
void VornMUIMovieEdit::BuildDecoration()
{
    const ColorA body = WxCtoCA(SkinColour("mui_editor_bg"));
    const ColorA toolBar = WxCtoCA(SkinColour("mui_editor_toolbar"));
    wxImage image(DecorationWidth, DecorationHeight);
    // Painting order matters, since later shapes cover earlier ones. The tool-bar colour fills
    // rows 0 to 5, then a circle around (9, 6) with radius 5 extends it down to about row 11. The
    // body-coloured circles around x = 20 and x = -2 come last and cut into both ends of the band,
    // reaching in to about x = 15 and x = 3.
    Clear(*CreateFilter(image), body);
    Clear(*Crop(0, 0, DecorationWidth, 6, CreateFilter(image)), toolBar);
    DrawCircle(*AntiAlias(CreateFilter(image)), 9, 6, DecorationRadius, toolBar, true);
    DrawCircle(*AntiAlias(CreateFilter(image)), 20, 5, DecorationRadius, body, true);
    DrawCircle(*AntiAlias(CreateFilter(image)), -2, 5, DecorationRadius, body, true);
    // The left edge lies at 132 - 19 / 2 = 123, so the middle column of the image falls on 132,
    // the edge of the label column.
    decoration.Create(GetBodyPanel(), -1, wxBitmap(image), wxPoint(TreeLabelWidth - DecorationWidth / 2, 0),
                      wxSize(DecorationWidth, DecorationHeight));
}

void VornMUIMovieEdit::BuildButtons()
{
    // Button positions are relative to this window. They form a cross: Stop, Play and Record share
    // x = 29 at steps of 18, and the two jump buttons sit 25 to either side at the height of Play.
    buttonWindow = new VornMUIGroupWindow(GetBodyPanel(), -1, "mui_movie_button_bg.sts", wxPoint(95, 12));
    buttonWindow->Show();
    VornControlGroup* group = buttonsGroup.get();
    goToStart = MakeButton<VornPushButton>("mui_movie_jumpback.sts", 4, 39, buttonWindow, GoToStartId, group,
                                           "Go to Start");
    stop = MakeButton<VornPushButton>("mui_movie_stop.sts", 29, 21, buttonWindow, StopId, group, "Stop");
    play = MakeButton<VornButtonToggle>("mui_movie_play.sts", 29, 39, buttonWindow, PlayId, group, "Play");
    record = MakeButton<VornButtonToggle>("mui_movie_record.sts", 29, 57, buttonWindow, RecordId, group, "Record");
    goToEnd = MakeButton<VornPushButton>("mui_movie_jumpforward.sts", 54, 39, buttonWindow, GoToEndId, group,
                                         "Go to End");
}

void VornMUIMovieEdit::Teardown()
{
    // The null test lets this run twice, once when the panel is torn down and again from the
    // destructor, while the manager is asked to remove the listener once.
    if (manager == nullptr)
        return;
    manager->RemoveAnimationCallBack(this);
    manager = nullptr;
}

void VornMUIMovieEdit::ReleaseTree()
{
    if (treePanel == nullptr)
        return;
    // The panel leaves the tree's group before the tree is destroyed, so nothing sent while the
    // tree goes down arrives at OnUpdate.
    if (VornControlGroup* group = treePanel->GetTreeControlGroup())
        group->DeRegister(static_cast<MessageReceiver*>(this));
    treePanel->Destroy();
    treePanel = nullptr;
    // The rows are nodes of the tree and end with it, so their pointers are cleared as well.
    timeRow = nullptr;
    durationRow = nullptr;
}

void VornMUIMovieEdit::ReleaseButtons()
{
    // The casts give push buttons and toggles one common type for the list. Buttons that were
    // never made are skipped, which also keeps buttonsGroup from being used before it exists.
    for (VornButton* button : {static_cast<VornButton*>(goToStart.get()), static_cast<VornButton*>(stop.get()),
                               static_cast<VornButton*>(play.get()), static_cast<VornButton*>(record.get()),
                               static_cast<VornButton*>(goToEnd.get())})
        if (button != nullptr)
            buttonsGroup->DeRegister(button, true);
    // The buttons must go before their parent window: wxWidgets deletes the children of a
    // destroyed window, and the unique pointers would then delete them a second time.
    goToStart.reset();
    stop.reset();
    play.reset();
    record.reset();
    goToEnd.reset();
    if (buttonWindow != nullptr)
        buttonWindow->Destroy();
    buttonWindow = nullptr;
}

void VornMUIMovieEdit::UpdateControls()
{
    VornApp* app = GetVornApp();
    const bool hasPath = app->HasPath();
    // This comes before the values are filled in, because disabling writes 0 to the duration row.
    EnableControls(hasPath);
    if (hasPath)
    {
        const double duration = app->GetPathDuration();
        // The range is a fraction of the path's own duration: an end at 6 in a path of 10 puts the
        // end tab at 0.6. The position below is measured against the playback duration instead.
        movieBar.SetEnd(app->GetPathRangeEnd() / duration);
        movieBar.SetStart(app->GetPathRangeStart() / duration);
        SetPosition(PlaybackFraction());
        SetDuration(app->GetPathPlaybackDuration());
    }
    if (app->IsPathPlaying())
    {
        play->SetOn(true);
        buttonsGroup->SetPlaying(true);
    }
    if (app->GetShowRecording())
    {
        // A running recording overrides what was enabled above. Stop is switched back on
        // afterwards because EnableControls(false) turns it off too; Record stays usable by
        // itself.
        EnableControls(false);
        stop->SetEnabled(true);
        record->SetOn(true);
        buttonsGroup->SetRecording(true);
    }
}

void VornMUIMovieEdit::EnableControls(bool enable)
{
    if (!enable)
        durationRow->SetValue(0.0);
    if (VornPopUpButton* menu = GetMenuButton())
        menu->SetEnabled(enable);
    movieBar.SetEnabled(enable);
    for (VornButton* button : {static_cast<VornButton*>(goToStart.get()), static_cast<VornButton*>(stop.get()),
                               static_cast<VornButton*>(play.get()), static_cast<VornButton*>(record.get()),
                               static_cast<VornButton*>(goToEnd.get())})
        button->SetEnabled(enable);
    durationRow->SetEditable(enable);
    // Record remains available whatever was asked for, since recording is how a path comes into
    // being when there is none.
    record->SetEnabled(true);
}

void VornMUIMovieEdit::Record()
{
    VornApp* app = GetVornApp();
    // Stop and the Record toggle are set after this call, which has just disabled Stop. The old
    // path is emptied before recording starts, so the new one does not continue it.
    EnableControls(false);
    movieBar.SetValue(0.0);
    movieBar.Reset();
    app->ClearPath();
    stop->SetEnabled(true);
    record->SetOn(true);
    app->SetPathRecording(true);
    buttonsGroup->SetRecording(true);
}

void VornMUIMovieEdit::Stop()
{
    VornApp* app = GetVornApp();
    // Recording is tested first, so a stop during a recording ends that and leaves playback alone.
    // With neither running, nothing happens.
    if (app->GetShowRecording())
    {
        app->SetPathRecording(false);
        // A recording stopped before its first sample leaves no path to play.
        EnableControls(app->HasPath());
        buttonsGroup->SetRecording(false);
        record->SetOn(false);
    }
    else if (app->IsPathPlaying())
    {
        // The path tells nobody of a stop it was asked for: a stop by key
        // would leave Play shown on.
        app->StopPathPlayback();
        play->SetOn(false);
    }
}

void VornMUIMovieEdit::Play() { GetVornApp()->StartPathPlayback(); }

void VornMUIMovieEdit::GoToStart()
{
    // Seeking moves the path; the bar and the time row are then set here directly.
    GetVornApp()->SeekPath(0.0);
    movieBar.SetValue(0.0);
    SetTime(0.0);
}

void VornMUIMovieEdit::GoToEnd()
{
    VornApp* app = GetVornApp();
    const double playback = app->GetPathPlaybackDuration();
    // SeekPath takes seconds while the bar takes a fraction. For a 12 second playback this seeks
    // to 12, sets the bar to 1 and shows "0 : 12.0".
    app->SeekPath(playback);
    movieBar.SetValue(1.0);
    SetTime(playback);
}

void VornMUIMovieEdit::Reset()
{
    VornApp* app = GetVornApp();
    // Recording and playback both end before the path is cleared, so neither is still running on
    // the path being emptied.
    if (app->GetShowRecording())
        app->SetPathRecording(false);
    app->StopPathPlayback();
    app->ClearPath();
    movieBar.Reset();
    EnableControls(false);
    buttonsGroup->SetOnControl(RecordId, false, nullptr);
    // A stopped playback tells no listener: Play would stay lit over nothing.
    buttonsGroup->SetOnControl(PlayId, false, nullptr);
}

void VornMUIMovieEdit::OnToolCommand(int id)
{
    // ResetToolId and GoToStartId are both 101. They don't collide because tool-bar ids arrive
    // here, while the buttons report to their own group.
    if (id == ResetToolId)
        Reset();
}

void VornMUIMovieEdit::OnMenuCommand(int id)
{
    // Both commands pass the movie on through the manager, so without a path or a manager they do
    // nothing.
    if (!GetVornApp()->HasPath() || manager == nullptr)
        return;
    if (id == QueueMovieCommand)
        manager->AddUplinkEntry(MovieRenderJobKind, nullptr);
    else if (id == LogMovieCommand)
        manager->AddLogEntry(MovieLogEntryKind);
}

void VornMUIMovieEdit::OnUpdate(unsigned id, VornControl* source, VornControlHint* hint)
{
    VornMUIBaseEditPanel::OnUpdate(id, source, hint);
    // The null test on source is needed because durationRow is null once the tree is released, and
    // two nulls would compare equal. A null hint fails the cast and is ignored as well.
    if (source == nullptr || source != durationRow || dynamic_cast<NodeChangedHint*>(hint) == nullptr)
        return;
    VornApp* app = GetVornApp();
    double seconds = 0.0;
    durationRow->GetValue(seconds);
    // When the application refuses the typed value, the duration it still holds is written back to
    // the row in its place.
    if (!app->SetPathPlaybackDuration(seconds))
        seconds = app->GetPathPlaybackDuration();
    SetDuration(seconds);
}

// Reports a playback that ended by itself; Stop and Reset switch the toggle off on their own.
void VornMUIMovieEdit::AnimationStopped() { play->SetOn(false); }

void VornMUIMovieEdit::SetTime(double seconds)
{
    // A stored path may hold any time: the minutes stay inside an int.
    seconds = std::isnan(seconds) ? 0.0 : std::clamp(seconds, -1.0e9, 1.0e9);
    // For 125.5 seconds this gives 2 minutes with 5.5 left over, shown as "2 : 05.5". NaN is
    // replaced before the clamp, which would let it through to this integer conversion.
    const int minutes = static_cast<int>(seconds) / 60;
    // After the clamp the minutes have at most eight digits and a sign, so the text fits easily.
    char text[64];
    std::snprintf(text, sizeof text, "%d %s %04.1f", minutes, ":", seconds - 60.0 * minutes);
    timeRow->SetValue(std::string(text));
}

// The row's box keeps the text typed into it while it has the keyboard;
// the duration shown is the path's all the same.
void VornMUIMovieEdit::SetDuration(double seconds)
{
    MUITreeSubEditBox* box = durationRow->GetBox(0);
    // Changes under the keyboard focus are allowed just for this write, then barred again so that
    // later updates don't overwrite what is being typed.
    if (box != nullptr)
        box->SetAllowChangeInFocus(true);
    durationRow->SetValue(seconds);
    if (box != nullptr)
        box->SetAllowChangeInFocus(false);
}

void VornMUIMovieEdit::SetPosition(double fraction)
{
    // A fraction of 0.25 in a 12 second playback puts the bar at a quarter and the time row at "0
    // : 03.0".
    movieBar.SetValue(fraction);
    SetTime(GetVornApp()->GetPathPlaybackDuration() * fraction);
}
