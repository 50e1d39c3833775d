/*
 * Builds the movie panel's controls and turns their use into calls on the application's camera
 * path. The panel keeps no path data: each action asks VornApp to play, record, seek or change the
 * range, and the bar and fields then show the result. UpdateControls has to run for the panel to
 * start listening; from then on SetTime, SetDuration, SetPosition and AnimationStopped can reach
 * it from outside. Two time scales meet here: the range markers are fractions of the whole path's
 * duration, while the knob, the frame steps and the time shown count in playback time.
 */
#include "browse/panels/VornMoviePanelWidget.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include <wx/dcmemory.h>

#include "VornUI/AssetManager.h"
#include "VornUI/MENUITEM.h"
#include "VornUI/VornButtonToggle.h"
#include "VornUI/VornEditInfo.h"
#include "VornUI/VornMenu.h"
#include "VornUI/VornMomentBtn.h"
#include "browse/BUIInterfaceFrame.h"
#include "browse/MenuPanel.h"
#include "browse/VornBUIHQ.h"
#include "browse/panels/MovieBarControlGroup.h"
#include "browse/panels/MovieButtonsControlGroup.h"
#include "browse/panels/MovieControlGroup.h"
#include "browse/panels/MovieMenuControlGroup.h"
#include "browse/panels/PanelFrame.h"
#include "services/GlobalAssets.h"
#include "shell/MainWindow.h"
#include "shell/VornApp.h"

namespace
{
// Chooses the button class that CreateTransportButtons makes for a row of the table.
enum class ButtonKind
{
    Push,
    Moment,
    Toggle
};

struct TransportLook
{
    int id;
    ButtonKind kind;
    const char* skin;
    int x;
    int y;
    const char* tip;
};

// Row i describes transport[i], so the table and the array must keep the same length and order.
// GetTransportButton finds a button by the id in its row.
constexpr TransportLook Transport[] = {
    {VornMoviePanelWidget::GoToStartId, ButtonKind::Push, "movie_jumpback_states.sts", 80, 155, "Go to Start"},
    {VornMoviePanelWidget::RewindId, ButtonKind::Moment, "movie_backward_states.sts", 120, 155, "Rewind"},
    {VornMoviePanelWidget::StopId, ButtonKind::Push, "movie_stop_states.sts", 160, 123, "Stop"},
    {VornMoviePanelWidget::PlayId, ButtonKind::Toggle, "movie_play_states.sts", 160, 155, "Play"},
    {VornMoviePanelWidget::RecordId, ButtonKind::Toggle, "movie_record_states.sts", 135, 192, "Record"},
    {VornMoviePanelWidget::ForwardId, ButtonKind::Moment, "movie_forward_states.sts", 216, 155, "FastForward"},
    {VornMoviePanelWidget::GoToEndId, ButtonKind::Push, "movie_jumpforward_states.sts", 256, 155, "Go to End"},
};

// Auto-repeat of the frame steps while held.
constexpr int RepeatDelayMs = 500;
// 50 ms between repeats comes to about 20 frame steps a second once the delay has passed.
constexpr int RepeatIntervalMs = 50;
constexpr long RightAligned = 0x200;

// The field is a member that already exists, so it is set up in place. A null group leaves it
// reporting to none, as the two time fields do.
void Skinned(VornEdit& field, const char* skin, int x, int y, wxWindow* parent, bool editable, int mode,
             VornControlGroup* group, long style)
{
    const wxBitmap* backing = nullptr;
    VornEditInfo info;
    GlobalAssetManager.LoadEditWidgetCached(skin, backing, info);
    field.Create(backing, info, x, y, parent, -1, editable, mode, group, style);
    field.SetFont(SkinFont("movie_time"));
    field.Show();
}

// The format must take exactly one double. Longer text is cut at the buffer's end and does not run
// past it.
std::string Format(const char* format, double value)
{
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

// The argument's type picks the overload, so a %d format needs an int here; a double would go to
// the other one.
std::string Format(const char* format, int value)
{
    char text[32];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

// A time as whole minutes and the rest, the rest in single precision in the
// format given; no report. A stored path may hold any finite time: the
// minutes stay inside an int.
void ShowSplit(VornEdit& minutesField, VornEdit& restField, double seconds, const char* restFormat)
{
    // NaN is replaced first because std::clamp would hand it through, and casting it to int is
    // undefined. The limit of 1.0e9 lies below the largest 32-bit int.
    seconds = std::isnan(seconds) ? 0.0 : std::clamp(seconds, -1.0e9, 1.0e9);
    // The cast cuts towards zero: 125.5 s gives 2 minutes and a rest of 5.5, and -90.5 s gives -1
    // and -30.5, both parts keeping the sign.
    const int minutes = static_cast<int>(seconds) / 60;
    const float rest = static_cast<float>(seconds - 60.0 * minutes);
    minutesField.SetText(Format("%d", minutes), false);
    restField.SetText(Format(restFormat, static_cast<double>(rest)), false);
}

// Whole minutes as typed; text that does not read gives 0 and a number too
// large for an int gives the nearest one.
long ReadMinutes(const std::string& text)
{
    // strtol reads up to the first character that does not fit, so "2x" gives 2. It stops at the
    // limits of long by itself; the clamp matters where long is wider than int.
    const long minutes = std::strtol(text.c_str(), nullptr, 10);
    return std::clamp(minutes, static_cast<long>(INT_MIN), static_cast<long>(INT_MAX));
}
} // namespace

// The groups are made in the initialiser list because every control created in the body may be
// handed one of them. The back buffer is at least 1 by 1, since a bitmap needs a size above zero
// even when the panel has none.
VornMoviePanelWidget::VornMoviePanelWidget(wxWindow* parent, int id, const std::string& panelColourKey,
                                           const std::string& backgroundColourKey, const std::string&,
                                           wxPoint position, int width, int height, long style)
    : VornWindow(position.x, position.y, width, height, parent, id, style), panelColour(SkinColour(panelColourKey)),
      backgroundColour(SkinColour(backgroundColourKey)), frame(SkinPicture("bui_movie_frame.sts")),
      frameTop(SkinPicture("bui_movie_frame_top.sts")), backBuffer(std::max(1, width), std::max(1, height)),
      panelGroup(std::make_unique<MovieControlGroup>(this)), menuGroup(std::make_unique<MovieMenuControlGroup>(this)),
      buttonsGroup(std::make_unique<MovieButtonsControlGroup>(this)),
      barGroup(std::make_unique<MovieBarControlGroup>(this))
{
    // Without a main window browse stays null, so each use of it elsewhere is guarded.
    if (MainWindow* main = GetVornApp()->GetMainWindow())
        browse = main->GetBUIHQ();
    SetBgColour(backgroundColour);
    SetFont(SkinFont("bui_titlebar_text"));

    closeButton.Create(SkinImages("movie_xbutton_states.sts"), 446, 3, this, CloseId, panelGroup.get(), 0);
    closeButton.SetToolTip(GlobalAssetManager.GetMessage("Close Movie Panel"));
    closeButton.Show();

    movieBar.Create(SkinPicture("movie_lefttab.sts"), SkinPicture("movie_righttab.sts"),
                    SkinPicture("movie_middletab.sts"), 50, 53, 610, 46, this, -1, barGroup.get(), 0);
    movieBar.SetColours(SkinColour("purple"), SkinColour("lightpurple"), SkinColour("darkgrey"));
    movieBar.SetUp(16, 20);
    movieBar.Show();

    CreateTransportButtons();
    CreateFields();
    CreateProcessButton();

    clearButton.Create(SkinImages("movie_reset_states.sts"), 363, 107, this, ClearId, panelGroup.get(), 0);
    clearButton.SetToolTip(GlobalAssetManager.GetMessage("Clear Movie"));
    clearButton.Show();

    // Comes after the create calls because it goes through every transport button and would meet
    // null pointers before them.
    SetControlsEnabled(false);
    Hide();
}

// Ends the listening that UpdateControls began, so no animation call reaches a panel that is gone.
// The other members follow in reverse order of declaration, the controls before their groups.
VornMoviePanelWidget::~VornMoviePanelWidget()
{
    if (browse != nullptr)
        browse->RemoveAnimationListener(this);
    for (std::unique_ptr<VornButton>& button : transport)
    {
        // The group needs the live pointer to let go of the button, so this precedes the reset.
        buttonsGroup->DeRegister(button.get(), true);
        button.reset();
    }
}

void VornMoviePanelWidget::CreateTransportButtons()
{
    for (std::size_t i = 0; i < transport.size(); ++i)
    {
        const TransportLook& look = Transport[i];
        const VornwxBitmapCache* images = SkinImages(look.skin);
        switch (look.kind)
        {
        case ButtonKind::Push:
            transport[i] = std::make_unique<VornPushButton>(images, look.x, look.y, this, look.id,
                                                            buttonsGroup.get(), 0);
            break;
        case ButtonKind::Moment:
            transport[i] = std::make_unique<VornMomentBtn>(images, look.x, look.y, this, look.id,
                                                           buttonsGroup.get(), 0, RepeatDelayMs, RepeatIntervalMs);
            break;
        case ButtonKind::Toggle:
            transport[i] = std::make_unique<VornButtonToggle>(images, look.x, look.y, this, look.id,
                                                              buttonsGroup.get(), 0);
            break;
        }
        // The tip in the table is the key for GetMessage, not the text shown.
        transport[i]->SetToolTip(GlobalAssetManager.GetMessage(look.tip));
        transport[i]->Show();
    }
}

// The time pair only displays and belongs to no group. The duration pair can be typed in and
// reports to the buttons' group.
void VornMoviePanelWidget::CreateFields()
{
    Skinned(timeMinutes, "movie_min_edit.sts", 260, 29, this, false, VornEdit::EDITSTYLE_INT, nullptr, RightAligned);
    Skinned(timeSeconds, "movie_sec_edit.sts", 348, 29, this, false, VornEdit::EDITSTYLE_REAL2, nullptr,
            RightAligned);
    Skinned(durationMinutes, "movie_duration_edit.sts", 561, 116, this, true, VornEdit::EDITSTYLE_INT,
            buttonsGroup.get(), 0);
    Skinned(durationSeconds, "movie_sec_edit.sts", 618, 116, this, true, VornEdit::EDITSTYLE_REAL2,
            buttonsGroup.get(), 0);
}

void VornMoviePanelWidget::CreateProcessButton()
{
    std::vector<MENUITEM> items;
    GlobalAssetManager.LoadMenuText("movie_menu.mnu", items);
    // The menu and the button that opens it share ProcessId and the menu group; the chosen entry
    // is told apart by its own id.
    auto* menu = new VornMenu(items, nullptr, SkinColour("FILE_COLOR"), SkinColour("PP_SEL_PP_COLOUR"),
                              SkinColour("PP_HEADER_COLOUR"), SkinColour("WHITE_COLOR"), SkinFont("menu_head"),
                              SkinFont("menu_text"), 100, 100, menuGroup.get(), nullptr, ProcessId, 0);
    processButton.Create(SkinImages("movie_camera_states.sts"), menu, 1, 1, 320, 115, this, ProcessId,
                         menuGroup.get(), 0);
    processButton.SetBgColour(SkinColour("FILE_COLOR"));
    processButton.SetToolTip(GlobalAssetManager.GetMessage("Process Movie"));
    processButton.Show();
}

// Null for an id that is not in the table. The callers here use the result unchecked for Play,
// Stop and Record, so those rows must stay.
VornButton* VornMoviePanelWidget::GetTransportButton(int id) const
{
    for (std::size_t i = 0; i < transport.size(); ++i)
        if (Transport[i].id == id)
            return transport[i].get();
    return nullptr;
}

void VornMoviePanelWidget::UpdateControls()
{
    VornApp* app = GetVornApp();
    if (browse != nullptr)
        browse->AddAnimationListener(this);
    const bool hasPath = app->HasPath();
    if (hasPath)
    {
        // The markers are fractions of the whole path: with 20 s of path and a range from 5 s to
        // 15 s they stand at 0.25 and 0.75.
        const double duration = app->GetPathDuration();
        movieBar.SetEnd(app->GetPathRangeEnd() / duration);
        movieBar.SetStart(app->GetPathRangeStart() / duration);
        const double playback = app->GetPathPlaybackDuration();
        // The knob is a fraction of the playback duration: 4 s into a playback of 10 s puts it at
        // 0.4, and SetPosition turns that back into 4 s for the time fields. A zero duration gives
        // 0 and avoids the division.
        SetPosition(playback > 0.0 ? app->GetPathTime() / playback : 0.0);
        SetDuration(playback);
    }
    SetControlsEnabled(hasPath);
}

void VornMoviePanelWidget::SetControlsEnabled(bool enabled)
{
    if (!enabled)
    {
        durationMinutes.SetText("", false);
        durationSeconds.SetText("", false);
    }
    durationMinutes.SetEditable(enabled);
    durationSeconds.SetEditable(enabled);
    movieBar.SetEnabled(enabled);
    processButton.SetEnabled(enabled);
    for (const std::unique_ptr<VornButton>& button : transport)
        button->SetEnabled(enabled);
    // The loop above has just set Record like the rest. It is switched on again because recording
    // must be possible without a path.
    GetTransportButton(RecordId)->SetEnabled(true);
}

// KnobReleased reads this toggle to decide whether to go on playing.
void VornMoviePanelWidget::AnimationStopped() { GetTransportButton(PlayId)->SetOn(false); }

// The seconds are padded to four characters, so 65.5 s shows as 1 and 05.5.
void VornMoviePanelWidget::SetTime(double seconds) { ShowSplit(timeMinutes, timeSeconds, seconds, "%04.1f"); }

void VornMoviePanelWidget::SetDuration(double seconds)
{
    // Two decimals already fill the four characters, so 65.5 s shows as 1 and 5.50, without a
    // leading zero.
    ShowSplit(durationMinutes, durationSeconds, seconds, "%04.2f");
}

// Expects 0 for the start of the played range and 1 for its end, and keeps bar and time fields in
// step.
void VornMoviePanelWidget::SetPosition(double fraction)
{
    movieBar.SetValue(fraction);
    SetTime(fraction * GetVornApp()->GetPathPlaybackDuration());
}

// Tries at most twice. A first start that works, or the lack of a path, ends it at once.
void VornMoviePanelWidget::StartPlay()
{
    VornApp* app = GetVornApp();
    if (app->StartPathPlayback() || !app->HasPath())
        return;
    // Refused at the end of the range (which released the toggle): play it
    // again from the start.
    GoToStart();
    // The refused first try released the toggle, so it is pressed again once playback really runs.
    if (app->StartPathPlayback())
        GetTransportButton(PlayId)->SetOn(true);
}

// Recording is looked at first, playback only when nothing is being recorded; with neither, the
// call does nothing. The recording branch undoes what StartRecording set: the controls, the
// application's state, the group's flag and the toggle.
void VornMoviePanelWidget::StopTransport()
{
    VornApp* app = GetVornApp();
    if (app->GetShowRecording())
    {
        SetControlsEnabled(true);
        app->SetPathRecording(false);
        buttonsGroup->SetRecording(false);
        GetTransportButton(RecordId)->SetOn(false);
    }
    else if (app->IsPathPlaying())
        app->StopPathPlayback();
}

// The existing path is dropped without a question. It is cleared before recording is switched on,
// so the new flight starts from an empty path.
void VornMoviePanelWidget::StartRecording()
{
    VornApp* app = GetVornApp();
    SetControlsEnabled(false);
    movieBar.SetValue(0.0);
    app->ClearPath();
    movieBar.Reset();
    GetTransportButton(RecordId)->SetOn(true);
    // Must follow SetControlsEnabled(false), which disabled Stop as well; without it this
    // recording could not be ended with the Stop button.
    GetTransportButton(StopId)->SetEnabled(true);
    app->SetPathRecording(true);
    buttonsGroup->SetRecording(true);
}

// Time 0 is the start of the chosen range, not of the whole path. The bar and the time are set
// here directly, without waiting for a listener call.
void VornMoviePanelWidget::GoToStart()
{
    GetVornApp()->SeekPath(0.0);
    movieBar.SetValue(0.0);
    SetTime(0.0);
}

void VornMoviePanelWidget::GoToEnd()
{
    VornApp* app = GetVornApp();
    const double playback = app->GetPathPlaybackDuration();
    app->SeekPath(playback);
    movieBar.SetValue(1.0);
    SetTime(playback);
}

void VornMoviePanelWidget::NextFrame() { StepFrame(1); }

void VornMoviePanelWidget::PrevFrame() { StepFrame(-1); }

// A frame is a frame of the played movie: the step, the range check, the
// bar and the time shown all count in playback time, which runs from 0 at
// the range start to the playback duration at its end.
void VornMoviePanelWidget::StepFrame(int direction)
{
    VornApp* app = GetVornApp();
    if (!app->HasPath())
        return;
    // A rate below 1 counts as 1, which keeps the division below from meeting zero.
    const int rate = std::max(1, app->GetPathFrameRate());
    const double playback = app->GetPathPlaybackDuration();
    // At 25 frames a second a step forward from 2.0 s leads to 2.04 s, and a step back to 1.96 s.
    const double t = app->GetPathTime() + direction / static_cast<double>(rate);
    // Only the limit in the direction of the step is tested, and the limit itself still counts as
    // inside.
    const bool inside = direction > 0 ? t <= playback : 0.0 <= t;
    if (inside)
        app->SeekPath(t);
    movieBar.SetValue(playback > 0.0 ? t / playback : 0.0);
    SetTime(t);
}

// Recording and playback are both ended before the path is cleared, so neither is left running on
// a path that is gone.
void VornMoviePanelWidget::ClearMovie()
{
    VornApp* app = GetVornApp();
    if (app->GetShowRecording())
        app->SetPathRecording(false);
    if (app->IsPathPlaying())
        app->StopPathPlayback();
    app->ClearPath();
    movieBar.Reset();
    SetControlsEnabled(false);
    buttonsGroup->SetOnControl(RecordId, false, nullptr);
}

// Compares addresses, so it recognises this panel's own two fields and nothing else.
bool VornMoviePanelWidget::IsDurationField(const VornControl* control) const
{
    return control == &durationMinutes || control == &durationSeconds;
}

void VornMoviePanelWidget::CommitDuration()
{
    VornApp* app = GetVornApp();
    std::string minutesText, secondsText;
    durationMinutes.GetText(minutesText);
    durationSeconds.GetText(secondsText);
    // The fields are added up, so 1 and 30.5 give 90.5 s. Seconds may exceed 59: 0 and 90 give 90
    // s, which the fields then show as 1 and 30.00. Seconds that do not read count as 0.
    double d = static_cast<double>(ReadMinutes(minutesText)) * 60.0 + std::atof(secondsText.c_str());
    // The application decides whether the value is accepted. On a refusal d takes the duration
    // still in force, so the rewrite below replaces the rejected text.
    if (!app->SetPathPlaybackDuration(d))
    {
        d = app->GetPathPlaybackDuration();
        ShowStatus(GlobalAssetManager.GetMessage("The playback duration must be more than 0 seconds"));
    }
    // The rewrite may hit the field that still has the focus. Both fields allow that just for this
    // one SetDuration and are locked again straight after.
    durationMinutes.SetAllowChangeInFocus(true);
    durationSeconds.SetAllowChangeInFocus(true);
    SetDuration(d);
    durationMinutes.SetAllowChangeInFocus(false);
    durationSeconds.SetAllowChangeInFocus(false);
}

void VornMoviePanelWidget::ShowStatus(const std::string& message) const
{
    if (browse != nullptr)
        browse->SetStatusText(message, false);
}

void VornMoviePanelWidget::ResetProcessButton() { processButton.Reset(); }

// The button is reset whatever the outcome. Without browse, or when the log takes no entry, the
// current panel stays in view.
bool VornMoviePanelWidget::AddMovieLogEntry()
{
    ResetProcessButton();
    if (browse == nullptr || !browse->LogCurrentView(MovieLogEntryKind))
        return false;
    browse->ShowLogPanel();
    return true;
}

bool VornMoviePanelWidget::AddMovieRenderJob()
{
    ResetProcessButton();
    if (browse == nullptr || !browse->QueueCurrentView(MovieRenderJobKind))
        return false;
    browse->ShowProcessPanel();
    return true;
}

// Does nothing when the parent is not a MenuPanel.
void VornMoviePanelWidget::ClosePanel()
{
    if (auto* panel = dynamic_cast<MenuPanel*>(GetParent()))
        panel->ShowDefaultPanel(true);
}

// Playback is stopped while the user holds the knob, as its progress would otherwise move the knob
// through SetPosition.
void VornMoviePanelWidget::KnobPressed()
{
    VornApp* app = GetVornApp();
    if (app->IsPathPlaying())
        app->StopPathPlayback();
}

// The Play toggle, not the application's state, tells whether to resume, since KnobPressed may
// have stopped the playback.
void VornMoviePanelWidget::KnobReleased()
{
    if (GetTransportButton(PlayId)->GetOn())
        GetVornApp()->StartPathPlayback();
}

void VornMoviePanelWidget::KnobDragged() { GetVornApp()->SeekPathToFraction(movieBar.GetValue()); }

// The marker is scaled by the whole path's duration: 0.25 on a 20 s path starts the range at 5 s.
// The range is set before the seek because playback time counts from its start.
void VornMoviePanelWidget::StartMarkerDragged()
{
    VornApp* app = GetVornApp();
    app->SetPathRangeStart(app->GetPathDuration() * movieBar.GetStart());
    KnobDragged();
}

void VornMoviePanelWidget::EndMarkerDragged()
{
    VornApp* app = GetVornApp();
    app->SetPathRangeEnd(app->GetPathDuration() * movieBar.GetEnd());
    KnobDragged();
}

// The frame and then the title are drawn into the back buffer and copied in one go, so no
// half-drawn state reaches the screen.
void VornMoviePanelWidget::OnDraw(wxDC* dc)
{
    wxMemoryDC memory(backBuffer);
    PaintPanelFrame(memory, backgroundColour, frameTop, frame);
    memory.SetFont(GetFont());
    memory.SetTextForeground(panelColour);
    memory.DrawText(wxString::FromUTF8(GlobalAssetManager.GetMessage("Movie Panel")), 14, 4);
    const wxSize client = GetClientSize();
    dc->Blit(0, 0, client.x, client.y, &memory, 0, 0, wxCOPY);
}
