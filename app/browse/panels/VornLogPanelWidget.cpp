/*
 * Shows the log's entries one at a time and lets the user add, remove, edit, jump to and play
 * them. The entries belong to the application data; the panel holds just a raw pointer and an
 * index to the one on show, and these must change together. ShowEntry is the centre: adding,
 * removing, rebuilding and the end of a scroll drag go through it, and it writes the typed title
 * and description back to the old entry before it fills the fields from the new one. Jumping and
 * playing first restore the entry's planet into the core, and playing then hands the entry's
 * camera path to the application and listens for its progress.
 */
#include "browse/panels/VornLogPanelWidget.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <wx/dcmemory.h>
#include <wx/font.h>
#include <wx/image.h>
#include <wx/utils.h>

#include "VornCore/Core.h"
#include "VornOhNo/UIServices.h"
#include "VornUI/AssetManager.h"
#include "VornUI/VornButtonToggle.h"
#include "VornUI/VornEdit.h"
#include "VornUI/VornEditInfo.h"
#include "VornUI/VornMultiEdit.h"
#include "VornUI/VornPushButton.h"
#include "VornUI/VornScrollBar.h"
#include "VornUI/VornSliderC.h"
#include "VornUtil/Bitmap.h"
#include "browse/VornBUIHQ.h"
#include "browse/VornLogEntry.h"
#include "browse/panels/BUILogMovieSliderCG.h"
#include "browse/panels/BlendOMatic.h"
#include "browse/panels/LogDragControlGroup.h"
#include "browse/panels/LogEditControlGroup.h"
#include "browse/panels/LogMovieControlGroup.h"
#include "browse/panels/LogPanelControlGroup.h"
#include "browse/panels/PanelFrame.h"
#include "browse/panels/VornMoviePanelWidget.h"
#include "browse/panels/VornSettingsPanelWidget.h"
#include "browse/panels/VornTimePanelWidget.h"
#include "services/FontToFit.h"
#include "services/GlobalAssets.h"
#include "shell/ApplicationData.h"
#include "shell/MainWindow.h"
#include "shell/VornApp.h"
#include "shell/VornThumbNailWindow.h"

namespace
{
// Side in pixels of both the thumbnail window and the grabbed view, so a picture fills the window
// without scaling.
constexpr int ThumbnailSide = 100;
constexpr int ScrollLength = 190;
// The log panel's place in the row of panel close buttons.
constexpr int CloseX = 245 + 2 * 67;
constexpr long RightAlignedNumber = 0x200;
constexpr const char* SaveQuestion = "Do you wish to save the changes you have made to the current planet?";
constexpr const char* UnreadableEntry =
    "This log entry's planet could not be loaded, so the current planet has been kept as it was.";

// Hands out the application's own list by reference, so an insertion or erasure here changes the
// log itself.
std::vector<std::unique_ptr<VornLogEntry>>& Log() { return GetVornApp()->GetApplicationData().LogEntries(); }

MainWindow* Main() { return GetVornApp()->GetMainWindow(); }

// Null while there is no main window, which callers must check; the destructor gets here too,
// through StopListening.
VornBUIHQ* Browse()
{
    MainWindow* main = Main();
    return main != nullptr ? main->GetBUIHQ() : nullptr;
}

VornPushButton* Button(const char* skin, int x, int y, wxWindow* parent, int id, VornControlGroup* group,
                       const char* tip)
{
    auto* button = new VornPushButton(SkinImages(skin), x, y, parent, id, group, 0);
    button->SetToolTip(GlobalAssetManager.GetMessage(tip));
    button->Show();
    return button;
}

// A null group suits fields that only display something; fields whose edits the panel must hear of
// are given one.
VornEdit* Field(const char* skin, int x, int y, wxWindow* parent, int id, int mode, VornControlGroup* group,
                const char* font, long style = 0)
{
    const wxBitmap* backing = nullptr;
    VornEditInfo info;
    GlobalAssetManager.LoadEditWidgetCached(skin, backing, info);
    auto* field = new VornEdit(backing, info, x, y, parent, id, false, mode, group, style);
    field->SetFont(SkinFont(font));
    field->Show();
    return field;
}

// Text put into a field even while it has the focus: a field keeping the
// text of another entry would write it into the wrong entry later.
void Put(VornEdit* box, const std::string& text, bool notify = false)
{
    // The permission is lifted again straight after the write, so that other writes cannot replace
    // what the user is typing in a focused field.
    box->SetAllowChangeInFocus(true);
    box->SetText(text, notify);
    box->SetAllowChangeInFocus(false);
}

// The multi-line box takes text whatever has the focus.
void Put(VornMultiEdit* box, const std::string& text) { box->SetText(text, false); }

// One template serves both the single-line and the multi-line box, since each hands its text out
// through a reference argument.
template <class Box>
std::string TextOf(Box* box)
{
    std::string text;
    box->GetText(text);
    return text;
}

void MarkModified()
{
    if (globalCore != nullptr)
        globalCore->SetModified(true);
}

void Tell(const std::string& message)
{
    if (UIServices* ui = GetGlobalUIServices())
        ui->ShowDialog(UIDialogInfo::OkDialog(message, "Log Entry"), false, "");
}
} // namespace

// The control groups are made in the initialiser list because the controls built in the body
// receive raw pointers to them. The back buffer is at least 1 by 1 pixel, as a bitmap of no width
// or height is not valid: a panel of 0 by 200 gets a buffer of 1 by 200.
VornLogPanelWidget::VornLogPanelWidget(wxWindow* parent, int id, const std::string& panelColourKey,
                                       const std::string& backgroundColourKey, const std::string&, wxPoint position,
                                       int width, int height, long style)
    : VornWindow(position.x, position.y, width, height, parent, id, style | wxNO_BORDER),
      panelGroup(std::make_unique<LogPanelControlGroup>(this)), dragGroup(std::make_unique<LogDragControlGroup>(this)),
      movieGroup(std::make_unique<LogMovieControlGroup>(this)), editGroup(std::make_unique<LogEditControlGroup>(this)),
      sliderGroup(std::make_unique<BUILogMovieSliderCG>(this)), backBuffer(std::max(1, width), std::max(1, height))
{
    Hide();
    // Both colours must be set before CreateButtons and CreateFields run, which pass them to the
    // scroll bar and the description box.
    panelColour = SkinColour(panelColourKey);
    backgroundColour = SkinColour(backgroundColourKey);
    SetBgColour(backgroundColour);
    frameTop = SkinPicture("bui_log_frame_top.sts");
    frame = SkinPicture("bui_log_frame.sts");
    thumbnail = new VornThumbNailWindow(this, -1, wxPoint(75, 24), ThumbnailSide, ThumbnailSide, 0);
    thumbnail->SetBgColour(SkinColour("logred"));
    thumbnail->Show();
    CreateButtons();
    CreateFields();
    CreateMovieControls();
    // Starts in the empty state, with the fields blank and locked and the entry controls hidden,
    // until an entry is asked for.
    ShowEntry(-1);
}

// Without this the browse manager could go on calling a destroyed panel when an animation was
// under way.
VornLogPanelWidget::~VornLogPanelWidget() { StopListening(); }

void VornLogPanelWidget::CreateButtons()
{
    closeButton = Button("log_xbutton_states.sts", CloseX, 3, this, CloseId, panelGroup.get(), "Close Log Panel");
    addButton = Button("log_add_states.sts", 485, 223, this, AddId, panelGroup.get(), "Create New Entry");
    removeButton = Button("log_delete_states.sts", 578, 222, this, RemoveId, panelGroup.get(), "Remove Entry");
    jumpButton = Button("log_jump_states.sts", 149, 150, this, JumpId, panelGroup.get(), "Jump to Entry");
    scrollBar = new VornScrollBar(SkinPicture("log_scroll_off.sts"), SkinPicture("log_scroll_up.sts"), SkinPicture("log_scroll_down.sts"),
                                  panelColour, backgroundColour, page, 15, 40, ScrollLength, this, ScrollId,
                                  dragGroup.get(), 0);
    scrollBar->Show();
}

void VornLogPanelWidget::CreateFields()
{
    numberField = Field("log_Num_edit.sts", 35, 48, this, -1, VornEdit::EDITSTYLE_INT, nullptr, "bui_log_num_label",
                        RightAlignedNumber);
    titleField = Field("log_title_edit.sts", 216, 61, this, TitleId, VornEdit::EDITSTYLE_STRING, editGroup.get(),
                       "bui_log_title_label");
    // Built by hand because Field makes single-line boxes only.
    const wxBitmap* backing = nullptr;
    VornEditInfo info;
    GlobalAssetManager.LoadEditWidgetCached("log_descript_edit.sts", backing, info);
    descriptionField = new VornMultiEdit(backing, info, 246, 87, this, DescriptionId, false, editGroup.get(), 0);
    descriptionField->SetFont(SkinFont("bui_log_despr_text"));
    descriptionField->SetScrollColours(panelColour, backgroundColour, panelColour);
    descriptionField->Show();
    const char* other = "bui_log_other_label";
    yearField = Field("log_other_edit.sts", 468, 30, this, -1, VornEdit::EDITSTYLE_STRING, nullptr, other);
    rotationField = Field("log_other_edit.sts", 468, 44, this, -1, VornEdit::EDITSTYLE_STRING, nullptr, other);
    latitudeField = Field("log_other_edit.sts", 620, 30, this, -1, VornEdit::EDITSTYLE_STRING, nullptr, other);
    longitudeField = Field("log_other_edit.sts", 620, 44, this, -1, VornEdit::EDITSTYLE_STRING, nullptr, other);
    durationField = Field("log_duration_edit.sts", 60, 131, this, -1, VornEdit::EDITSTYLE_STRING, nullptr, other);
    // Belongs to the edit group although it is a movie control, so showing that whole group brings
    // it up for still entries too; EndScrollDrag depends on its order of calls for this reason.
    currentTimeField = Field("log_duration_edit.sts", 60, 146, this, CurrentTimeId, VornEdit::EDITSTYLE_STRING,
                             editGroup.get(), other);
}

void VornLogPanelWidget::CreateMovieControls()
{
    movieStartButton = Button("log_timedownarrow_states.sts", 135, 135, this, MovieStartId, movieGroup.get(),
                              "Go to Start of Movie");
    movieEndButton = Button("log_timeuparrow_states.sts", 177, 135, this, MovieEndId, movieGroup.get(),
                            "Go to End of Movie");
    // Sits at the same place as the jump button, 149, 150. ShowEntryControls shows one and hides
    // the other, so the two must not be made visible separately.
    playToggle = new VornButtonToggle(SkinImages("log_playmovie_states.sts"), 149, 150, this, PlayId, movieGroup.get(), 0);
    playToggle->SetToolTip(GlobalAssetManager.GetMessage("Jump to Movie"));
    slider = new VornSliderC(SkinPicture("bui_log_movieknot.sts"), SkinPicture("bui_log_movieslider.sts"), 18, 0, 50, 165, this,
                             -1, sliderGroup.get(), 0);
}

// Gives null for ids of controls that are not push buttons, such as PlayId and ScrollId.
VornPushButton* VornLogPanelWidget::GetButton(ControlId id) const
{
    switch (id)
    {
    case AddId:
        return addButton;
    case RemoveId:
        return removeButton;
    case CloseId:
        return closeButton;
    case MovieStartId:
        return movieStartButton;
    case MovieEndId:
        return movieEndButton;
    case JumpId:
        return jumpButton;
    default:
        return nullptr;
    }
}

void VornLogPanelWidget::ShowEntryControls(bool movie)
{
    movieGroup->ShowAll(nullptr, movie, nullptr);
    jumpButton->Show(!movie);
    durationField->Show(movie);
    currentTimeField->Show(movie);
    slider->Show(movie);
}

// The first call hides the movie controls but brings up the jump button, which therefore has to be
// hidden after it, not before.
void VornLogPanelWidget::HideEntryControls()
{
    ShowEntryControls(false);
    jumpButton->Hide();
}

// Compares addresses and never reads through shownEntry, so it can be asked even when the pointer
// may be stale. With shownIndex 2 and a log cut down to 2 entries it is false before the list is
// touched. Code that writes field text into the entry relies on this check.
bool VornLogPanelWidget::ShownEntryInLog() const
{
    const auto& log = Log();
    return shownEntry != nullptr && shownIndex >= 0 && shownIndex < static_cast<int>(log.size()) &&
           log[shownIndex].get() == shownEntry;
}

// A negative index or an empty log gives the blank state; an index past the end shows the last
// entry. Without a main window nothing happens, not even the saving of the typed text.
void VornLogPanelWidget::ShowEntry(int index)
{
    if (Main() == nullptr)
        return;
    auto& log = Log();
    // Must come before any field is refilled, since the fields hold the only copy of what was
    // typed since the last commit.
    if (ShownEntryInLog())
    {
        shownEntry->title = TextOf(titleField);
        shownEntry->description = TextOf(descriptionField);
        if (shownEntry->IsMovie())
            StopListening();
    }
    if (!log.empty() && index >= 0)
    {
        // With 3 entries an index of 7 becomes 2. Callers pass the truncated scroll value without
        // checking it against the log.
        index = std::min(index, static_cast<int>(log.size()) - 1);
        shownEntry = log[index].get();
        thumbnail->SetImage(shownEntry->thumbnail.get());
        Put(titleField, shownEntry->title);
        Put(descriptionField, shownEntry->description);
        Put(latitudeField, shownEntry->latitudeText);
        Put(longitudeField, shownEntry->longitudeText);
        Put(yearField, shownEntry->yearText);
        Put(rotationField, shownEntry->rotationText);
        ShowNumber(index);
        ShowEntryControls(shownEntry->IsMovie());
        if (shownEntry->IsMovie())
        {
            Put(durationField, shownEntry->durationText);
            Put(currentTimeField, StartTimeText);
        }
        // Set only after the fields are filled. When the entry has changed, pointer and index
        // disagree until here, so ShownEntryInLog is false and a CommitEdits in between would
        // write no half-filled fields.
        shownIndex = index;
        titleField->SetEditable(true);
        descriptionField->SetEditable(true);
        Refresh(false);
        return;
    }
    HideEntryControls();
    titleField->SetEditable(false);
    descriptionField->SetEditable(false);
    Put(numberField, "");
    numberField->Hide();
    // shownEntry may still name the old entry while the fields are blanked, so these writes are
    // made without notification: a commit at this point could store the blanks in that entry.
    Put(titleField, EmptyTitle);
    for (VornEdit* field : {latitudeField, longitudeField, yearField, rotationField})
        Put(field, "");
    Put(descriptionField, "");
    thumbnail->SetImage(nullptr);
    shownEntry = nullptr;
    shownIndex = -1;
    Refresh(false);
}

// Shows the place counted from one, so index 0 reads 1. The font is fitted from the skin's font
// each time, not from the field's current one, so a font fitted to 1000 does not carry over to 9.
void VornLogPanelWidget::ShowNumber(int index)
{
    const std::string number = std::to_string(index + 1);
    numberField->SetFont(FontToFitBox(*numberField, SkinFont("bui_log_num_label"), number));
    Put(numberField, number);
    numberField->Show();
}

// Returns false, with nothing changed, when there is no main window or the log is full. Both tests
// come before the busy cursor is set, so those returns have nothing to undo.
bool VornLogPanelWidget::AddEntry(int kind)
{
    MainWindow* main = Main();
    if (main == nullptr)
        return false;
    VornApp* app = GetVornApp();
    if (app->GetApplicationData().RefuseLogEntryWhenFull())
        return false;
    wxBeginBusyCursor();
    app->BeginBusy();
    Bitmap grab(ThumbnailSide, ThumbnailSide, 3, 0);
    // Cleared to black at creation, so a failed grab still gives the entry a valid picture. A good
    // one copies 100 * 100 * 3 = 30000 bytes, three for each pixel in both buffers.
    auto image = std::make_unique<wxImage>(ThumbnailSide, ThumbnailSide, true);
    if (main->GrabView(&grab))
        std::copy(grab.GetData(), grab.GetData() + ThumbnailSide * ThumbnailSide * 3, image->GetData());
    ApplicationData& data = app->GetApplicationData();
    auto entry = std::make_unique<VornLogEntry>(kind, app->GetCameraPath());
    entry->id = data.TakeLogId();
    entry->thumbnail = std::move(image);
    // The list may move its storage here, but the entries are held by pointer and stay where they
    // are, so shownEntry remains valid for the write-back in ShowEntry.
    data.LogEntries().push_back(std::move(entry));
    scrollBar->AddToRange(1.0, true);
    if (data.LogEntries().size() != 1)
        scrollBar->SetValue(1.0);
    ShowEntry(static_cast<int>(scrollBar->GetValue()));
    app->EndBusy();
    wxEndBusyCursor();
    MarkModified();
    return true;
}

// Looks the entry up by address instead of trusting shownIndex, and returns false when none is
// shown or it is no longer in the log.
bool VornLogPanelWidget::RemoveSelectedEntry()
{
    auto& log = Log();
    const auto found = std::find_if(log.begin(), log.end(), [this](const auto& e) { return e.get() == shownEntry; });
    if (log.empty() || shownEntry == nullptr || found == log.end())
        return false;
    wxBeginBusyCursor();
    // The entry is asked for its kind now, because the erase below destroys it.
    if (shownEntry->IsMovie())
        StopListening();
    // Cleared before ShowEntry runs, which then has no old entry to write to; the pointer would
    // otherwise name freed memory.
    shownEntry = nullptr;
    shownIndex = -1;
    log.erase(found);
    scrollBar->AddToRange(-1.0, true);
    ShowEntry(log.empty() ? -1 : static_cast<int>(scrollBar->GetValue()));
    MarkModified();
    wxEndBusyCursor();
    return true;
}

// For a log whose contents were replaced from outside. The old entry may be gone, so it is neither
// read nor written: listening stops without asking whether it was a movie, and the typed text is
// dropped. An empty log ends in the blank state whatever the scroll value.
void VornLogPanelWidget::RebuildFromLog()
{
    const auto count = Log().size();
    scrollBar->SetRange(static_cast<double>(count));
    if (count >= 1)
        scrollBar->SetValue(1.0);
    StopListening();
    shownEntry = nullptr;
    shownIndex = -1;
    ShowEntry(static_cast<int>(scrollBar->GetValue()));
}

// Gives 0 for an empty log as well, so callers must rule that out before indexing.
int VornLogPanelWidget::ScrollIndex() const
{
    const int count = static_cast<int>(Log().size());
    if (count <= 1)
        return 0;
    // The added fraction makes the next entry come up slightly early. With a range of 4, a value
    // of 1.75 becomes 1.75 + 0.25 = 2 and gives index 2, where plain truncation would give 1. The
    // clamp catches the top end: 4 + 0.25 gives 4, which becomes 3.
    const int index = static_cast<int>(scrollBar->GetValue() + 1.0 / scrollBar->GetRange());
    return std::clamp(index, 0, count - 1);
}

// Uses the same size test as EndScrollDrag, so whatever is hidden here is shown again there.
void VornLogPanelWidget::BeginScrollDrag()
{
    if (Log().size() < 2)
        return;
    editGroup->ShowAll(nullptr, false, nullptr);
    HideEntryControls();
}

// Changes only the number and the picture. The shown entry stays the old one throughout the drag,
// so its typed text can still be saved at the end.
void VornLogPanelWidget::PreviewScrollPosition()
{
    const auto& log = Log();
    if (log.empty())
        return;
    const int index = ScrollIndex();
    ShowNumber(index);
    // A drag reports many positions within one entry; the picture is set again only when the index
    // moves on.
    if (index != lastPreview)
    {
        thumbnail->SetImage(log[index]->thumbnail.get());
        lastPreview = index;
    }
}

void VornLogPanelWidget::EndScrollDrag()
{
    if (Log().size() < 2)
        return;
    const int index = ScrollIndex();
    // Must precede ShowEntry: this shows the whole edit group, the current time field included,
    // and ShowEntry then hides that field again for an entry that is not a movie.
    editGroup->ShowAll(nullptr, true, nullptr);
    ShowNumber(index);
    ShowEntry(index);
}

// Both callers check globalCore and shownEntry first; neither is tested here. On failure the user
// is told and false comes back, and the callers then go no further.
bool VornLogPanelWidget::RestoreShownEntry()
{
    // Loading the snapshot clears the modified mark, yet the log, scene
    // states and render jobs not saved yet are still there to lose: the
    // mark stays as it was.
    const bool modified = globalCore->IsModified();
    const bool restored = shownEntry->Restore();
    globalCore->SetModified(modified);
    if (!restored)
        Tell(UnreadableEntry);
    return restored;
}

// The busy cursor is set at the start, so every way out has to end it.
void VornLogPanelWidget::JumpToSelectedEntry()
{
    wxBeginBusyCursor();
    if (Main() == nullptr || shownIndex < 0 || shownEntry == nullptr || globalCore == nullptr)
    {
        wxEndBusyCursor();
        return;
    }
    const bool wasModified = globalCore->IsModified();
    UIServices* ui = GetGlobalUIServices();
    // With no user interface to ask through, the jump goes ahead without the question.
    if (wasModified && ui != nullptr)
    {
        const int answer = ui->ShowDialog(UIDialogInfo::YesNoCancelDialog(SaveQuestion, "Warning"), false, "");
        if (answer == 0)
        {
            // The mark is taken off before saving, so a failed save must put it back, or the next
            // jump would not ask about the changes.
            globalCore->SetModified(false);
            // A save that fails or is cancelled keeps the planet: the jump
            // would throw the changes away.
            if (!GetVornApp()->SavePlanet())
            {
                globalCore->SetModified(true);
                wxEndBusyCursor();
                return;
            }
        }
        else if (answer != 1)
        {
            wxEndBusyCursor();
            return;
        }
    }
    if (RestoreShownEntry())
        RefreshBrowsePanels();
    wxEndBusyCursor();
}

// Brings the other browse panels in line with the restored planet. Each is fetched and tested on
// its own, so a missing one does not keep the rest from updating.
void VornLogPanelWidget::RefreshBrowsePanels()
{
    VornBUIHQ* browse = Browse();
    if (browse == nullptr)
        return;
    if (BlendOMatic* blender = browse->GetBlendOMatic())
        blender->RefreshFromCore();
    if (VornSettingsPanelWidget* settings = browse->GetSettingsPanel())
        settings->RebuildFromStates();
    if (VornTimePanelWidget* time = browse->GetTimePanel())
        time->OnShow();
    if (VornMoviePanelWidget* movie = browse->GetMoviePanel())
        movie->UpdateControls();
}

// Stores both texts whichever was edited and marks the planet as modified. Does nothing when the
// shown entry is no longer in the log.
void VornLogPanelWidget::CommitEdits()
{
    if (!ShownEntryInLog())
        return;
    shownEntry->title = TextOf(titleField);
    shownEntry->description = TextOf(descriptionField);
    MarkModified();
}

void VornLogPanelWidget::PlayEntryMovie()
{
    VornBUIHQ* browse = Browse();
    if (browse == nullptr || shownEntry == nullptr || !shownEntry->IsMovie())
        return;
    VornApp* app = GetVornApp();
    // The core is tested first because RestoreShownEntry uses it unchecked. If the planet cannot
    // be restored the camera path is left alone and the toggle is switched back off.
    if (globalCore == nullptr || !RestoreShownEntry())
    {
        playToggle->SetOn(false);
        playToggle->Refresh(false);
        return;
    }
    app->SetCameraPath(shownEntry->cameraPath);
    browse->AddAnimationListener(this);
    app->SeekPath(0.0);
    playing = app->StartPathPlayback();
    if (!playing)
    {
        // Nothing to play: the toggle must not stay on over a still view.
        StopListening();
        playToggle->SetOn(false);
        playToggle->Refresh(false);
    }
}

void VornLogPanelWidget::StopEntryMovie()
{
    if (!playing)
        return;
    // Cleared before playback is stopped, so if stopping leads back into this method, the second
    // call returns at once.
    playing = false;
    GetVornApp()->StopPathPlayback();
    StopListening();
}

void VornLogPanelWidget::GoToMovieStart()
{
    VornApp* app = GetVornApp();
    if (playing)
    {
        playing = false;
        app->StopPathPlayback();
    }
    app->SeekPath(0.0);
    // Moves the knob and the time text directly, since no listener call can be counted on while
    // the movie stands still.
    SetPosition(0.0);
}

void VornLogPanelWidget::GoToMovieEnd()
{
    VornApp* app = GetVornApp();
    if (playing)
    {
        playing = false;
        app->StopPathPlayback();
    }
    app->SeekPath(app->GetPathPlaybackDuration());
    // The fraction 1.0 makes the time field show the full duration, the same time the path was
    // just moved to.
    SetPosition(1.0);
}

// The time field follows the knob also when the panel is not listening to
// the path (it listens only while it plays).
void VornLogPanelWidget::SeekMovie(double fraction)
{
    VornApp* app = GetVornApp();
    app->SeekPathToFraction(fraction);
    // The time is read back from the application, not worked out from the fraction, so the field
    // shows where the path really ended up.
    SetTime(app->GetPathTime());
}

// Also called when the panel may not be listening, as from the destructor, so callers need not
// keep track of it.
void VornLogPanelWidget::StopListening()
{
    if (VornBUIHQ* browse = Browse())
        browse->RemoveAnimationListener(this);
}

void VornLogPanelWidget::AnimationStopped()
{
    playToggle->SetOn(false);
    playToggle->Refresh(false);
    StopListening();
}

// A time that is infinite or not a number is ignored and the last text stays. This field is
// written with notification, unlike the others the panel fills.
void VornLogPanelWidget::SetTime(double seconds)
{
    if (!std::isfinite(seconds))
        return;
    Put(currentTimeField, VornLogEntry::DurationText(seconds), true);
}

// Takes a share of the whole path: 0.25 of an 8 second path puts the knob at a quarter and the
// time at 2 seconds.
void VornLogPanelWidget::SetPosition(double fraction)
{
    slider->SetValue(fraction, false);
    SetTime(fraction * GetVornApp()->GetPathPlaybackDuration());
}

void VornLogPanelWidget::OnDraw(wxDC* dc)
{
    // The frame is painted off screen and copied over in one step, so the user does not see it
    // half drawn. The bitmap stays selected in this context until the end of the method, which the
    // copy needs.
    wxMemoryDC memory(backBuffer);
    PaintPanelFrame(memory, backgroundColour, frameTop, frame);
    const wxSize client = GetClientSize();
    dc->Blit(0, 0, client.x, client.y, &memory, 0, 0, wxCOPY);
}
