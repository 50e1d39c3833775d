/*
 * Keeps three things in step: the application's log, a table with one row per entry, and the
 * panels showing the selected entry. A row carries its entry's id, so a selection goes from
 * SelectRow through RowId to ShowEntry, which finds the entry and fills the fields. Before another
 * entry is shown, the texts typed for currentEntry are written back to it. Jumping and playing
 * replace the planet, so both first offer a save, then release what points into the world, then
 * restore the entry. During playback, animation reports move the time field and the slider.
 */
#include "log/VornMUILogEdit.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <vector>

#include <wx/app.h>
#include <wx/image.h>

#include "VornCore/Core.h"
#include "VornOhNo/UIDialogInfo.h"
#include "VornOhNo/UIServices.h"
#include "VornUI/AssetManager.h"
#include "VornUI/ColumnEntry.h"
#include "VornUI/MUITreeMonsterBox.h"
#include "VornUI/MUITreePopControl.h"
#include "VornUI/RasterConvert.h"
#include "VornUI/StaticTextColumnEntry.h"
#include "VornUI/StringValChanged.h"
#include "VornUI/VornBlobbyControl.h"
#include "VornUI/VornButtonToggle.h"
#include "VornUI/VornEdit.h"
#include "VornUI/VornMainMUITreeControl.h"
#include "VornUI/VornMonsterBox.h"
#include "VornUI/VornMultiEdit.h"
#include "VornUI/VornPushButton.h"
#include "VornUI/VornSliderC.h"
#include "VornUI/VornTerminatorControl.h"
#include "VornUI/VornTreeBuilding.h"
#include "VornUI/VornTreeRootNode.h"
#include "VornUtil/Bitmap.h"
#include "browse/VornLogEntry.h"
#include "edit/panels/VornMUIHQ.h"
#include "log/DetailsWidget.h"
#include "log/LogListBoxCG.h"
#include "log/MUILogMoviePlayerCG.h"
#include "log/MUILogMovieSliderCG.h"
#include "log/VornLogEditPreview.h"
#include "services/App.h"
#include "services/GlobalAssets.h"
#include "shell/ApplicationData.h"
#include "shell/EditBoxSkin.h"
#include "shell/MainWindow.h"
#include "shell/VornApp.h"
#include "shell/VornThumbNailWindow.h"

namespace
{
constexpr int FrameWidth = 650;
constexpr int FrameHeight = 470;
constexpr int MaxBodyWidth = 1000;
constexpr int MaxBodyHeight = 700;
constexpr int LabelWidth = 120;
// Room the table and details rows leave beside and below themselves.
constexpr int RowsHeightMargin = 88;
constexpr int TableInset = 165;
constexpr int DetailsInset = 175;
constexpr int ColumnInset = 86;
constexpr int MinRowHeight = 160;
const wxPoint PreviewPlace(0, 16);
constexpr int PreviewHeight = 300;
constexpr int ThumbnailSide = 100;
const wxPoint ThumbnailPlace(40, 20);
const wxPoint SliderPlace(12, 135);
constexpr int SliderInset = 4;
constexpr int PlayerTop = 150;
constexpr int StartButtonX = 66;
constexpr double PlayerSpacing = 1.2;
const wxPoint JumpButtonPlace(100, 138);
constexpr int FieldX = 100;
// Indexed by Field, so the order must follow that enum. The fields stand in pairs one FieldHeight
// apart, and the first of each pair (176, 212, 248) is level with a label drawn by
// VornLogEditPreview.
constexpr int FieldTops[VornMUILogEdit::FieldCount] = {176, 190, 212, 226, 248, 262};
constexpr int FieldWidth = 72;
constexpr int FieldHeight = 14;
constexpr const char* NoEntriesText = "No Log Entries to Display";
constexpr const char* NoEntryChosenText = "No Log Entry Selected";
constexpr const char* StartTimeText = "0m 0s";
constexpr const char* SaveQuestion = "Do you wish to save the changes you have made to the current planet?";

std::vector<std::unique_ptr<VornLogEntry>>& Log()
{
    return GetVornApp()->GetApplicationData().LogEntries();
}

// A linear search by id. The log owns its entries through unique_ptr, so the returned pointer
// survives additions to the log but not the removal of that entry.
VornLogEntry* FindEntry(int id)
{
    for (const auto& entry : Log())
        if (entry->id == id)
            return entry.get();
    return nullptr;
}

void MarkPlanetModified()
{
    if (globalCore != nullptr)
        globalCore->SetModified(true);
}

std::string Tip(const char* key)
{
    return GlobalAssetManager.GetMessage(key);
}

// Text put into an edit even while it has the focus: an edit keeping the
// text of another entry would write it into the wrong entry later.
void Put(VornEdit* edit, const std::string& text, bool notify = false)
{
    if (edit == nullptr)
        return;
    edit->SetAllowChangeInFocus(true);
    edit->SetText(text, notify);
    edit->SetAllowChangeInFocus(false);
}

// A template because the title is a VornEdit and the description a VornMultiEdit. A null edit
// reads as an empty text.
template <class Edit>
std::string TextOf(Edit* edit)
{
    std::string text;
    if (edit != nullptr)
        edit->GetText(text);
    return text;
}

// Splits off whole minutes and pads the rest to four characters: 65.5 seconds gives 1 minute and
// 5.5 seconds, written as " 1m 05.5s".
std::string PlayTimeText(double seconds)
{
    const int minutes = static_cast<int>(seconds) / 60;
    const float rest = static_cast<float>(seconds - 60.0 * minutes);
    char head[32];
    char tail[32];
    std::snprintf(head, sizeof head, "%2dm ", minutes);
    std::snprintf(tail, sizeof tail, "%04.1fs", rest);
    return std::string(head) + tail;
}
} // namespace

VornMUILogEdit::VornMUILogEdit(wxWindow* parent, int id, const wxString& title, const wxString& iconImage,
                               bool toolBarOnTop, const wxPoint& position)
    : VornMUIBaseEditPanel(parent, id, title, iconImage, toolBarOnTop, position),
      tableGroup(std::make_unique<LogListBoxCG>(this))
{
    // BuildTree hands tableGroup to the row and the table buttons, so the group has to exist
    // before the contents are built.
    BuildContents();
}

VornMUILogEdit::~VornMUILogEdit()
{
    // The headquarters window must not keep this object as a callback once it is gone.
    StopListening();
    // The rows, edits, buttons and slider report to groups that go with
    // this object before the frame's children would.
    if (treePanel != nullptr)
        treePanel->Destroy();
    treePanel = nullptr;
    entriesRow = nullptr;
    detailsRow = nullptr;
    table = nullptr;
    details = nullptr;
    if (preview != nullptr)
        preview->Destroy();
    preview = nullptr;
}

const VornwxBitmapCache* VornMUILogEdit::GetStowImages()
{
    return SkinImages("mui_edtstow_log.sts");
}

void VornMUILogEdit::BuildContents()
{
    CreateSidePanel(SidePanelWidth);
    SetSize(FrameWidth, FrameHeight);
    MainWindow* main = GetVornApp()->GetMainWindow();
    hq = main != nullptr ? main->GetMUIHQ() : nullptr;
    // Without the headquarters window nothing is built: table, details, preview and the fields
    // stay null, which is why many methods test them first.
    if (hq == nullptr)
        return;
    foreground = SkinColour("mui_editor_fg");
    background = SkinColour("mui_editor_bg");
    detail = SkinColour("mui_editor_detail");
    highlight = SkinColour("blue");
    BuildPreview();
    SetMinBodySize(BodyWidth, BodyHeight);
    SetMaxBodySize(MaxBodyWidth, MaxBodyHeight);
    SetBodySize(BodyWidth, BodyHeight);
    bodyWidth = BodyWidth;
    bodyHeight = BodyHeight;
    split = 0.5;
    // At the starting height of 440 each row gets (440 - 88) / 2 = 176.
    tableHeight = detailsHeight = (BodyHeight - RowsHeightMargin) / 2;
    // FillTable uses the table without a null check, so it may run only after BuildTree has
    // succeeded.
    if (!BuildTree())
        return;
    treePanel->GetTreeRoot()->Refresh();
    FillTable();
    LayoutContents();
    currentEntry = nullptr;
    // No entry is current yet, so ShowEntry has no typed texts to write back and only sets up the
    // empty state.
    ShowEntry(-1);
}

void VornMUILogEdit::BuildPreview()
{
    const wxColour toolbar = SkinColour("mui_editor_toolbar");
    preview = new VornLogEditPreview(WxCtoC(toolbar), WxCtoC(SkinColour("mui_log_preview_outline")));
    preview->Create(PreviewPlace.x, PreviewPlace.y, SidePanelWidth, PreviewHeight, GetSidePanel(), -1);

    thumbnail = new VornThumbNailWindow(preview, -1, ThumbnailPlace, ThumbnailSide, ThumbnailSide, 0);
    thumbnail->SetBgColour(toolbar);
    EditBoxSkin skin(&GlobalAssetManager, "mui_log_other_edit.sts", FieldWidth, FieldHeight);
    for (int field = 0; field < FieldCount; ++field)
        fields[field] = new VornEdit(skin.Backing(), skin.Info(), FieldX, FieldTops[field], preview, FirstFieldId + field, false,
                                     VornEdit::EDITSTYLE_STRING, nullptr, 0);

    // These groups are passed to the slider and the buttons below, so they are made first.
    playerGroup = std::make_unique<MUILogMoviePlayerCG>(this);
    sliderGroup = std::make_unique<MUILogMovieSliderCG>(this);
    slider = new VornSliderC(SkinPicture("mui_log_movieknot.sts"), SkinPicture("mui_log_movieslider.sts"),
                             SliderInset, SliderInset, SliderPlace.x, SliderPlace.y, preview, -1, sliderGroup.get(),
                             0);
    slider->Hide();
    startButton = new VornPushButton(SkinImages("mui_log_timedownarr_states.sts"), StartButtonX, PlayerTop, preview,
                                     StartId, playerGroup.get(), 0);
    startButton->SetToolTip(Tip("Go to Start of Movie"));
    // Each button starts 1.2 widths after the one before it. With buttons 20 wide, Play stands at
    // 66 + 24 = 90 and End at 90 + 24 = 114.
    const int playX = static_cast<int>(startButton->GetWidth() * PlayerSpacing + StartButtonX);
    playButton = new VornButtonToggle(SkinImages("mui_log_timeplayarr_states.sts"), playX, PlayerTop, preview,
                                      PlayId, playerGroup.get(), 0);
    playButton->SetToolTip(Tip("Jump to Movie"));
    const int endX = static_cast<int>(playButton->GetWidth() * PlayerSpacing + playX);
    endButton = new VornPushButton(SkinImages("mui_log_timeuparr_states.sts"), endX, PlayerTop, preview, EndId,
                                   playerGroup.get(), 0);
    endButton->SetToolTip(Tip("Go to End of Movie"));
    jumpButton = new VornPushButton(SkinImages("mui_jumpbtn_states.sts"), JumpButtonPlace.x, JumpButtonPlace.y,
                                    preview, JumpId, playerGroup.get(), 0);
    jumpButton->SetToolTip(Tip("Jump to Entry"));
    // Nothing shown until an entry is.
    ShowMovieControls(false);
    // ShowMovieControls(false) is the state for a place entry and shows the jump button, so with
    // no entry at all it has to be hidden separately.
    jumpButton->Hide();
}

bool VornMUILogEdit::BuildTree()
{
    if (treePanel != nullptr)
        treePanel->Destroy();
    treePanel = new VornMainMUITreeControl();
    treePanel->Create(LabelWidth, &GlobalAssetManager, 0, 0, bodyWidth, bodyHeight, GetBodyPanel(), -1, nullptr, 0);

    const wxBitmap* tableImage = nullptr;
    if (!GlobalAssetManager.LoadImageCached("mui_monster_button_bar.sts", tableImage) || tableImage == nullptr)
        return false;
    AddToBegin(treePanel, new VornBlobbyControl(WxCtoC(SkinColour("mui_editor_toolbar"))));
    std::string title = "Entries";
    entriesRow = new MUITreeMonsterBox(&GlobalAssetManager, "Entries", tableImage, false, bodyWidth - TableInset,
                                       tableHeight, title, tableGroup.get());
    AddToEnd(treePanel, entriesRow);
    // The row creates the table, and this class only borrows it. If there is none, the false
    // return stops BuildContents before the table is used.
    table = entriesRow->GetMonsterBox();
    if (table == nullptr)
        return false;
    table->Resizable(false);
    entriesRow->SetExpanded(true, true);
    detailsRow = new MUITreePopControl(&GlobalAssetManager, "Details");
    AddToEnd(treePanel, detailsRow);
    AddToEnd(treePanel, new VornTerminatorControl());

    details = new DetailsWidget(WxCtoC(foreground), WxCtoC(background), treePanel->GetTreeControlGroup(),
                                &GlobalAssetManager);
    details->Create(detailsRow->GetXOffset(), detailsRow->GetYOffset(), bodyWidth - DetailsInset, detailsHeight,
                    detailsRow, -1, nullptr, 0);
    detailsRow->SetVornWindowPtr(details);
    detailsRow->SetExpanded(true, true);
    details->Show();
    // Makes this panel a receiver of the tree's control group, the same group the details widget
    // was given; OnUpdate handles the text changes of the title and description edits.
    treePanel->GetTreeControlGroup()->Register(static_cast<MessageReceiver*>(this));

    table->SetColors(background, foreground, detail);
    wxColour footer = SkinColour("mui_monoster_footer");
    table->SetSepColour(footer);
    table->AddColumn("Name", SkinColour("mui_monoster_header"), SkinFont("mui_monster_headingfont"),
                     bodyWidth - ColumnInset, false);
    table->AddButton(SkinImages("mui_minus_button.sts"), DeleteId, Tip("Delete entry"), tableGroup.get());
    table->AddButton(SkinImages("mui_renderque_batchrender.sts"), DuplicateId, Tip("Duplicate entry"),
                     tableGroup.get());
    return true;
}

void VornMUILogEdit::FillTable()
{
    for (const auto& entry : Log())
        AppendRow(*entry);
}

void VornMUILogEdit::AppendRow(const VornLogEntry& entry)
{
    // Read before the row is added, the count is the new row's index: with three rows present, the
    // new one is row 3.
    const int row = table->GetRowCount();
    // The id itself is stored in the pointer value. It is not an address, so it must never be
    // dereferenced or freed; RowId converts it back.
    table->AddLineData(reinterpret_cast<void*>(static_cast<std::intptr_t>(entry.id)));
    table->AddEntry(0, entry.title, foreground, false);
    PaintRow(row, background);
}

int VornMUILogEdit::RowId(int row) const
{
    // A missing selection (-1) or a row past the end gives -1, the value ShowEntry takes as "no
    // entry".
    if (table == nullptr || row < 0 || row >= table->GetLineDataCount())
        return -1;
    return static_cast<int>(reinterpret_cast<std::intptr_t>(table->GetLineData(row)));
}

void VornMUILogEdit::PaintRow(int row, const wxColour& colour)
{
    if (ColumnEntry* cell = table->GetRowColumnEntry(row, 0))
        cell->SetBackground(colour);
}

void VornMUILogEdit::LayoutContents()
{
    if (table == nullptr || details == nullptr || treePanel == nullptr)
        return;
    const wxSize body = GetBodyPanel()->GetClientSize();
    bodyWidth = body.x;
    bodyHeight = body.y;
    // Each part has a lower limit of 160. A body 440 high gives 352 * 0.5 = 176 for the table; one
    // 300 high gives only 106, which is raised to 160.
    tableHeight = std::max(static_cast<int>((bodyHeight - RowsHeightMargin) * split), MinRowHeight);
    detailsHeight = std::max(static_cast<int>((bodyHeight - RowsHeightMargin) * (1.0 - split)), MinRowHeight);
    table->SetSize(bodyWidth - TableInset, tableHeight);
    details->SetSize(bodyWidth - DetailsInset, detailsHeight);
    treePanel->SetTreeSize(bodyWidth, bodyHeight);
}

void VornMUILogEdit::AddEntry(int kind)
{
    VornApp* app = GetVornApp();
    MainWindow* main = app->GetMainWindow();
    // The full-log check comes before the view is grabbed and an id taken, so a refused entry
    // leaves no trace.
    if (main == nullptr || table == nullptr || app->GetApplicationData().RefuseLogEntryWhenFull())
        return;
    Bitmap grabbed(ThumbnailSide, ThumbnailSide, 3, 0);
    wxImage picture;
    // If the view can't be grabbed, the picture stays invalid and the entry is added without a
    // thumbnail.
    if (main->GrabView(&grabbed))
        ConvertTo(picture, grabbed);

    ApplicationData& data = app->GetApplicationData();
    auto made = std::make_unique<VornLogEntry>(kind, app->GetCameraPath());
    made->id = data.TakeLogId();
    if (picture.IsOk())
        made->thumbnail = std::make_unique<wxImage>(picture);
    // The reference stays valid after the move below, because only the owning pointer moves and
    // the entry keeps its address.
    const VornLogEntry& entry = *made;
    // The entry must be in the log before its row is selected, since SelectRow leads to ShowEntry,
    // which looks it up there by id.
    Log().push_back(std::move(made));
    AppendRow(entry);
    LayoutContents();
    SelectRow(table->GetRowCount() - 1, 0);
    MarkPlanetModified();
}

void VornMUILogEdit::SelectRow(int row, int column)
{
    // Choosing the selected row again does nothing, so the fields are not filled anew over what is
    // being typed.
    if (table == nullptr || column != 0 || row == selectedRow || row < 0 || row >= table->GetRowCount())
        return;
    if (selectedRow >= 0)
        PaintRow(selectedRow, background);
    PaintRow(row, highlight);
    // ShowEntry writes the previous entry's typed texts back first. It goes by currentEntry and
    // not by selectedRow, so the row number may be updated afterwards.
    ShowEntry(RowId(row));
    selectedRow = row;
}

void VornMUILogEdit::SelectNextRow()
{
    const int rows = table != nullptr ? table->GetRowCount() : 0;
    // With three rows, no selection leads to row 0, row 1 to row 2, and row 2 back to row 0. With
    // a single selected row the target is that same row, and SelectRow ignores it.
    if (rows > 0)
        SelectRow(selectedRow >= 0 && selectedRow + 1 < rows ? selectedRow + 1 : 0, 0);
}

void VornMUILogEdit::SelectPreviousRow()
{
    const int rows = table != nullptr ? table->GetRowCount() : 0;
    // Both row 0 and no selection lead to the last row.
    if (rows > 0)
        SelectRow(selectedRow > 0 ? selectedRow - 1 : rows - 1, 0);
}

void VornMUILogEdit::KeepTypedTexts()
{
    // TakeTitle and TakeDescription use currentEntry without a check, so callers have to make sure
    // that there is one, as is done here and in OnUpdate.
    if (currentEntry == nullptr || details == nullptr)
        return;
    TakeTitle(TextOf(details->GetTitleEdit()));
    TakeDescription(TextOf(details->GetDescriptionEdit()));
}

// A changed text is a change of the planet file's log.
void VornMUILogEdit::TakeTitle(const std::string& text)
{
    // This runs whenever another entry is shown. Without the comparison, merely browsing the log
    // would mark the planet as changed.
    if (text == currentEntry->title)
        return;
    currentEntry->title = text;
    // The row is found by id and not taken from selectedRow, so the title reaches the right row
    // even while the selection is changing.
    for (int row = 0; row < table->GetRowCount(); ++row)
        if (RowId(row) == currentEntry->id)
            if (auto* cell = dynamic_cast<StaticTextColumnEntry*>(table->GetRowColumnEntry(row, 0)))
                cell->SetText(text);
    MarkPlanetModified();
}

void VornMUILogEdit::TakeDescription(const std::string& text)
{
    if (text == currentEntry->description)
        return;
    currentEntry->description = text;
    MarkPlanetModified();
}

void VornMUILogEdit::ShowMovieControls(bool movie)
{
    playerGroup->ShowAll(nullptr, movie, nullptr);
    // The jump button was created with playerGroup too, so its own setting, the reverse of the
    // others, has to follow the call for the whole group.
    jumpButton->Show(!movie);
    for (const Field field : {DurationField, PlayTimeField})
        fields[field]->Show(movie);
    slider->Show(movie);
}

void VornMUILogEdit::ShowEntry(int id)
{
    if (details == nullptr)
        return;
    // Has to come before currentEntry changes; otherwise the texts in the edits would be written
    // into the entry shown next.
    KeepTypedTexts();
    VornEdit* title = details->GetTitleEdit();
    VornMultiEdit* description = details->GetDescriptionEdit();
    if (id == -1)
    {
        thumbnail->SetImage(nullptr);
        playerGroup->ShowAll(nullptr, false, nullptr);
        jumpButton->Hide();
        for (const Field field : {LatitudeField, LongitudeField, YearField, RotationField})
            Put(fields[field], "");
        slider->Hide();
        fields[DurationField]->Hide();
        fields[PlayTimeField]->Hide();
        // Cleared before the title is emptied, so that the empty text can't be taken for an edit
        // of the old entry.
        currentEntry = nullptr;
        Put(title, "");
        title->SetEditable(false);
        description->SetText(Log().empty() ? NoEntriesText : NoEntryChosenText, false);
        description->SetEditable(false);
        preview->SetMode(VornLogEditPreview::NoEntry);
        return;
    }
    VornLogEntry* entry = FindEntry(id);
    // An unknown id leaves the panel showing what it showed before, with currentEntry unchanged.
    if (entry == nullptr)
        return;
    // From here on the edits belong to this entry, so a change report that arrives while they are
    // filled is compared with the right texts.
    currentEntry = entry;
    thumbnail->SetImage(entry->thumbnail.get());
    Put(fields[LatitudeField], entry->latitudeText);
    Put(fields[LongitudeField], entry->longitudeText);
    Put(fields[YearField], entry->yearText);
    Put(fields[RotationField], entry->rotationText);
    Put(title, entry->title);
    title->SetEditable(true);
    description->SetText(entry->description, false);
    description->SetEditable(true);
    const bool movie = entry->IsMovie();
    ShowMovieControls(movie);
    if (movie)
    {
        Put(fields[DurationField], entry->durationText);
        Put(fields[PlayTimeField], StartTimeText);
    }
    preview->SetMode(movie ? VornLogEditPreview::MovieEntry : VornLogEditPreview::PlaceEntry);
}

void VornMUILogEdit::DeleteEntry()
{
    if (table == nullptr || selectedRow < 0)
        return;
    // The id has to be read while the row still exists; it is what finds the entry in the log
    // below.
    const int id = RowId(selectedRow);
    table->DeleteRow(selectedRow);
    LayoutContents();
    // What was typed goes with the entry; the notice then tells whether
    // entries are left.
    currentEntry = nullptr;
    auto& log = Log();
    // currentEntry could point to the entry destroyed here. It is already null at this point, so
    // ShowEntry below can't write texts into it.
    log.erase(std::remove_if(log.begin(), log.end(), [id](const auto& entry) { return entry->id == id; }),
              log.end());
    // Another entry may now have the deleted row's number. If the old number stayed, SelectRow
    // would take that row as already selected and ignore it.
    selectedRow = -1;
    ShowEntry(-1);
    MarkPlanetModified();
}

void VornMUILogEdit::DuplicateEntry()
{
    const VornLogEntry* source = FindEntry(RowId(selectedRow));
    if (source == nullptr)
        return;
    // The shown entry's typed texts go into the copy too.
    KeepTypedTexts();
    auto copy = std::make_unique<VornLogEntry>(*source);
    // The copy carries the source's id until it gets its own. With a shared id, FindEntry would
    // return the earlier entry for both rows.
    copy->id = GetVornApp()->GetApplicationData().TakeLogId();
    const VornLogEntry& entry = *copy;
    Log().push_back(std::move(copy));
    AppendRow(entry);
    LayoutContents();
    SelectRow(table->GetRowCount() - 1, 0);
    MarkPlanetModified();
}

void VornMUILogEdit::OnUpdate(unsigned id, VornControl* source, VornControlHint* hint)
{
    VornMUIBaseEditPanel::OnUpdate(id, source, hint);
    // The cast gives null for a null hint as well as for other kinds of hint, so only text changes
    // get past the next test.
    auto* changed = dynamic_cast<StringValChanged*>(hint);
    if (changed == nullptr || currentEntry == nullptr || details == nullptr || source == nullptr)
        return;
    if (source == details->GetTitleEdit())
        TakeTitle(changed->value);
    else if (source == details->GetDescriptionEdit())
        TakeDescription(TextOf(details->GetDescriptionEdit()));
}

void VornMUILogEdit::ReleaseWorld()
{
    // hq is used without a check; JumpToEntry and PlayMovie test it before they call.
    hq->CloseEditorsExcept(this);
    GlobalAppState.selectedObject = nullptr;
    GlobalAppState.currentObject = nullptr;
    hq->SelectionChanged();
    // Pending events are handled before the caller replaces the world. Their handlers may delete
    // log entries, so callers keep an id across this call and not a pointer.
    wxYieldIfNeeded();
}

bool VornMUILogEdit::RestoreEntry(const VornLogEntry& entry)
{
    const bool modified = globalCore->IsModified();
    const bool restored = entry.Restore();
    globalCore->SetModified(modified);
    return restored;
}

bool VornMUILogEdit::OfferSave()
{
    UIServices* services = GetGlobalUIServices();
    // With an unchanged planet, or no service to show the question, the caller goes ahead without
    // asking.
    if (!globalCore->IsModified() || services == nullptr)
        return true;
    const int answer = services->ShowDialog(UIDialogInfo::YesNoCancelDialog(SaveQuestion, "Warning"), true, "");
    // Answer 1 goes ahead without saving, 0 saves first, and any other answer keeps the planet.
    if (answer == 1)
        return true;
    if (answer != 0)
        return false;
    // The mark is cleared for the save and set again below if the save does not happen, so the
    // planet then still counts as changed.
    globalCore->SetModified(false);
    // A save that failed or was cancelled keeps the planet: replacing it
    // would throw the changes away.
    if (GetVornApp()->SavePlanet())
        return true;
    globalCore->SetModified(true);
    return false;
}

void VornMUILogEdit::JumpToEntry()
{
    const int id = RowId(selectedRow);
    // The tests run from left to right, so the save question appears only when there is an entry
    // to jump to and a core to restore it in.
    if (FindEntry(id) == nullptr || globalCore == nullptr || !OfferSave())
        return;
    if (GetVornApp()->GetMainWindow() == nullptr || hq == nullptr)
        return;
    ReleaseWorld();
    // Handling events may have changed the log.
    if (const VornLogEntry* entry = FindEntry(id))
        RestoreEntry(*entry);
}

void VornMUILogEdit::PlayMovie()
{
    VornApp* app = GetVornApp();
    // The press has already turned the toggle on, so each way out that starts no playback has to
    // release it.
    if (currentEntry == nullptr || !currentEntry->IsMovie() || globalCore == nullptr || hq == nullptr)
    {
        ReleasePlayButton();
        return;
    }
    // The id is kept because the save dialog and the event handling in ReleaseWorld may change the
    // log; the entry is looked up again afterwards.
    const int id = currentEntry->id;
    if (!OfferSave())
    {
        ReleasePlayButton();
        return;
    }
    ReleaseWorld();
    const VornLogEntry* entry = FindEntry(id);
    if (entry == nullptr || !RestoreEntry(*entry))
    {
        ReleasePlayButton();
        return;
    }
    app->SetCameraPath(entry->cameraPath);
    // The call stands first so that it is made even when listening is already true. If it then
    // returns false, the earlier true is kept and StopListening still removes the callback.
    listening = hq->AddAnimationCallBack(this) || listening;
    app->SeekPath(0.0);
    playing = app->StartPathPlayback();
    if (!playing)
    {
        // Nothing to play: the toggle must not stay on over a still view.
        StopListening();
        ReleasePlayButton();
    }
}

void VornMUILogEdit::StopMovie()
{
    // When nothing is playing, only the toggle is released and the camera path is left alone.
    if (playing)
    {
        playing = false;
        GetVornApp()->StopPathPlayback();
        StopListening();
    }
    ReleasePlayButton();
}

void VornMUILogEdit::GoToMovieStart()
{
    ReleasePlayButton();
    VornApp* app = GetVornApp();
    if (playing)
    {
        playing = false;
        app->StopPathPlayback();
    }
    app->SeekPath(0.0);
    // Sets the time field and the slider here, so they show the start even if no animation report
    // arrives.
    SetPosition(0.0);
}

void VornMUILogEdit::GoToMovieEnd()
{
    ReleasePlayButton();
    VornApp* app = GetVornApp();
    if (playing)
    {
        playing = false;
        app->StopPathPlayback();
    }
    app->SeekPath(app->GetPathPlaybackDuration());
    // With a playback duration of 90 seconds, SetPosition(1.0) calls SetTime(90), which writes "
    // 1m 30.0s" and moves the slider to 1.
    SetPosition(1.0);
}

// The time field follows the knob also when the panel is not listening to
// the path (it listens only while it plays).
void VornMUILogEdit::SeekMovie(double fraction)
{
    VornApp* app = GetVornApp();
    app->SeekPathToFraction(fraction);
    // The time is read back after the seek, so the field shows where the path really is and not a
    // value worked out from the knob.
    SetTime(app->GetPathTime());
}

void VornMUILogEdit::ReleasePlayButton()
{
    if (playerGroup)
        playerGroup->SetOnControl(PlayId, false, nullptr);
}

void VornMUILogEdit::StopListening()
{
    // May be called repeatedly: once listening is false, nothing is removed a second time.
    if (listening && hq != nullptr)
        hq->RemoveAnimationCallBack(this);
    listening = false;
}

void VornMUILogEdit::AnimationStopped()
{
    // The playback has already ended when this report comes, so only the panel's own state is
    // reset and the path is not stopped again.
    playing = false;
    if (playButton != nullptr)
        playButton->SetOn(false);
    StopListening();
}

void VornMUILogEdit::SetTime(double seconds)
{
    // An infinite or NaN time can't be converted to whole minutes, so it is dropped and the
    // display keeps its last value.
    if (!std::isfinite(seconds) || fields[PlayTimeField] == nullptr)
        return;
    Put(fields[PlayTimeField], PlayTimeText(seconds), true);
    const double duration = GetVornApp()->GetPathPlaybackDuration();
    // A path without a duration would lead to a division by zero, so the slider then stays where
    // it is. Otherwise 30 seconds of 120 put it at 0.25.
    if (duration > 0.0)
        slider->SetValue(seconds / duration, false);
}

void VornMUILogEdit::SetPosition(double fraction)
{
    // Turns the fraction into seconds, so that SetTime alone updates the display: 0.5 of a
    // 90-second playback becomes 45.
    SetTime(GetVornApp()->GetPathPlaybackDuration() * fraction);
}
