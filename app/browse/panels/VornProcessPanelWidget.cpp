/*
 * Shows the queue of render jobs as a scrolling list of rows with a detail area, and writes edits
 * made there back to the selected job. The application data owns the jobs; a Row holds a bare
 * pointer to one and has controls while it is in view. ShowJob carries a job to the screen by
 * setting selectedId and filling the detail controls, while the Apply methods read a control,
 * change the job and mark the planet modified. Job list, rows and scroll range must change
 * together, and scrollOffset decides which rows get controls.
 */
#include "browse/panels/VornProcessPanelWidget.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include <wx/dcmemory.h>
#include <wx/image.h>
#include <wx/utils.h>

#include "VornCore/Core.h"
#include "VornOhNo/PathHelpers.h"
#include "VornOhNo/UIDialogInfo.h"
#include "VornOhNo/UIServices.h"
#include "VornUI/AssetManager.h"
#include "VornUI/RasterConvert.h"
#include "VornUI/VornButtonToggle.h"
#include "VornUI/VornEdit.h"
#include "VornUI/VornEditInfo.h"
#include "VornUI/VornListBox.h"
#include "VornUI/VornListBoxInfo.h"
#include "VornUI/VornPushButton.h"
#include "VornUI/VornScrollBar.h"
#include "VornUI/VornTextRadioButton.h"
#include "VornUI/VornwxBitmapCache.h"
#include "VornUtil/Bitmap.h"
#include "browse/VornBUIHQ.h"
#include "browse/panels/PanelFrame.h"
#include "browse/panels/ProcessBtnControlGroup.h"
#include "browse/panels/ProcessDragControlGroup.h"
#include "browse/panels/ProcessPanelControlGroup.h"
#include "browse/panels/StatusBtnControlGroup.h"
#include "renderroom/JobEditMark.h"
#include "renderroom/JobOutputBinding.h"
#include "renderroom/VornUplinkEntry.h"
#include "shell/ApplicationData.h"
#include "services/FontToFit.h"
#include "services/GlobalAssets.h"
#include "shell/MainWindow.h"
#include "shell/SettingsFile.h"
#include "shell/VornApp.h"
#include "shell/VornThumbNailWindow.h"

namespace
{
// One line of the Buttons table, from which CreateDetailControls builds a push button. The tooltip
// is also the key handed to GetMessage, so rewording it changes which message is looked up.
struct ButtonLayout
{
    int id;
    const char* skin;
    int x;
    int y;
    const char* tooltip;
};

// GetButton is called with these ids and its result is used unchecked, so a line can go only
// together with its uses in ShowJob, SetJobControlsEnabled and SetControlsEnabled.
constexpr ButtonLayout Buttons[] = {
    {VornProcessPanelWidget::CloseButton, "uplink_xbutton_states.sts", 513, 3, "Close Uplink Queue"},
    {VornProcessPanelWidget::StartButton, "uplink_start_states.sts", 45, 193, "Start Render"},
    {VornProcessPanelWidget::DuplicateButton, "uplink_duplicate_states.sts", 130, 193, "Duplicate Item"},
    {VornProcessPanelWidget::DeleteButton, "uplink_delete_states.sts", 230, 193, "Delete Item"},
    {VornProcessPanelWidget::JumpButton, "bui_jumpbtn_states.sts", 395, 125, "Jump to Item"},
    {VornProcessPanelWidget::FileButton, "uplink_save_states.sts", 650, 167, "Select Filename"},
};

// One line of the Edits table. The mode picks the kind of text the edit takes, and font is a name
// looked up in GlobalAssetManager.
struct EditLayout
{
    int id;
    const char* skin;
    int x;
    int y;
    int mode;
    const char* font;
};

// These edits can be looked up with GetEdit. The total frames, render time and status edits are
// made separately and kept in members of their own, so GetEdit does not find them.
constexpr EditLayout Edits[] = {
    {VornProcessPanelWidget::WidthEdit, "uplink_dimin_edit.sts", 520, 64, VornEdit::EDITSTYLE_INT, "uplink_opts"},
    {VornProcessPanelWidget::HeightEdit, "uplink_dimin_edit.sts", 596, 64, VornEdit::EDITSTYLE_INT, "uplink_opts"},
    {VornProcessPanelWidget::DurationEdit, "uplink_dimin_edit.sts", 520, 88, VornEdit::EDITSTYLE_REAL2, "uplink_opts"},
    {VornProcessPanelWidget::FrameRateEdit, "uplink_dimin_edit.sts", 520, 109, VornEdit::EDITSTYLE_INT, "uplink_opts"},
    {VornProcessPanelWidget::StartFrameEdit, "uplink_dimin_edit.sts", 520, 130, VornEdit::EDITSTYLE_INT, "uplink_opts"},
    {VornProcessPanelWidget::EndFrameEdit, "uplink_dimin_edit.sts", 596, 130, VornEdit::EDITSTYLE_INT, "uplink_opts"},
    {VornProcessPanelWidget::FileNameEdit, "uplink_SaveAs_edit.sts", 395, 168, VornEdit::EDITSTYLE_STRING,
     "uplink_title"},
};

// A row caption's number starts here, and ends a gap before the divider
// that the caption's picture draws in front of the still or movie icon.
constexpr int NumberLeft = 20;
constexpr int NumberLeftmost = 3;
constexpr int DividerLeft = 34;
constexpr int NumberGap = 2;

// The list's choice for a job whose settings are its own.
constexpr const char* CustomSettingName = "Custom";

// The fields that hold a value for movie jobs and are blank for others. They are enabled, disabled
// and cleared as one set.
constexpr int MovieEdits[] = {VornProcessPanelWidget::DurationEdit, VornProcessPanelWidget::FrameRateEdit,
                              VornProcessPanelWidget::StartFrameEdit, VornProcessPanelWidget::EndFrameEdit};

// The format must hold a single int conversion. The longest int takes 11 characters with its sign,
// so 32 leaves room for a little text around it, and snprintf cuts off what does not fit.
std::string FormatInt(const char* format, int value)
{
    char text[32];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

std::string FormatReal(double value)
{
    // %f writes out each digit before the point. The largest double has 309 of them, which with a
    // sign, the point and six decimals makes 317 characters, so 512 is enough.
    char text[512];
    std::snprintf(text, sizeof text, "%f", value);
    return text;
}

// Builds an edit from a cached skin and shows it. The loader fills backing and info, so it has to
// run before the constructor uses them. If the font is not found, the edit keeps the one it was
// built with. A null group is passed for fields that just display something.
VornEdit* MakeEdit(wxWindow* parent, const char* skin, int x, int y, int id, bool editable, int mode,
                   VornControlGroup* group, const char* font)
{
    const wxBitmap* backing = nullptr;
    VornEditInfo info;
    GlobalAssetManager.LoadEditWidgetCached(skin, backing, info);
    auto* edit = new VornEdit(backing, info, x, y, parent, id, editable, mode, group, 0);
    wxFont chosen;
    if (GlobalAssetManager.GetFont(font, chosen))
        edit->SetFont(chosen);
    edit->Show();
    return edit;
}

// AddJob relies on this check, since it later uses the main window and its BUIHQ without testing
// them again.
bool HasBrowseMode()
{
    MainWindow* main = GetVornApp()->GetMainWindow();
    return main != nullptr && main->GetBUIHQ() != nullptr;
}

// The job's name with its extension replaced by ext (one is appended when
// it has none).
std::string WithExtension(const std::string& name, const char* ext)
{
    // StripToExtension works on its argument, so it gets a copy and name stays whole for the cut.
    // For "shot.png" and ".mov" the dot is at 4, which gives "shot" + ".mov"; a negative result
    // means there is no extension to cut.
    std::string extension = name;
    const int dot = StripToExtension(extension);
    return (dot < 0 ? name : name.substr(0, static_cast<size_t>(dot))) + ext;
}
} // namespace

// The order of the calls matters. The groups come first because controls are built with pointers
// to them, the row geometry is read before CreateRowsArea sizes the viewport from it, and
// ShowJob(-1) needs the edits, buttons, list and thumbnail to exist. The back buffer is at least 1
// by 1, as a bitmap needs a positive size. The panel starts hidden and without rows until
// RebuildList or AddJob makes some.
VornProcessPanelWidget::VornProcessPanelWidget(wxWindow* parent, int id, const std::string& colour2,
                                               const std::string& backgroundKey, const std::string&, wxPoint position,
                                               int width, int height, long style)
    : VornWindow(position.x, position.y, width, height, parent, id, style | wxNO_BORDER),
      background(SkinColour(backgroundKey)), secondColour(SkinColour(colour2)), white(SkinColour("white")),
      backBuffer(std::max(1, width), std::max(1, height))
{
    GlobalAssetManager.GetFont("process_btn_label", captionFont);
    SetBgColour(background);
    dragGroup = std::make_unique<ProcessDragControlGroup>(this);
    panelGroup = std::make_unique<ProcessPanelControlGroup>(this);
    buttonGroup = std::make_unique<ProcessBtnControlGroup>(this);
    statusGroup = std::make_unique<StatusBtnControlGroup>(this);
    CreateDetailControls();
    ReadRowGeometry();
    CreateRowsArea();
    frameTop = SkinPicture("uplink_frame_top.sts");
    frame = SkinPicture("uplink_frame.sts");
    ShowJob(-1);
    rowsViewport->RegisterScrollHandler(this);
    scrollBar->RegisterScrollHandler(this);
    // Registration order is the tab order. The total frames edit is not in the Edits table, so it
    // is put in by hand between the frame rate and the start frame.
    for (const int tabbed : {WidthEdit, HeightEdit, DurationEdit, FrameRateEdit})
        tabbing.Register(GetEdit(tabbed));
    tabbing.Register(totalFramesEdit);
    for (const int tabbed : {StartFrameEdit, EndFrameEdit, FileNameEdit})
        tabbing.Register(GetEdit(tabbed));
    Hide();
}

VornProcessPanelWidget::~VornProcessPanelWidget()
{
    // The scroll handlers are detached first, so that nothing scrolls a panel that is being taken
    // apart. ClearRows then needs buttonGroup and statusGroup alive to take the row ids out of
    // them.
    rowsViewport->RemoveScrollHandler();
    scrollBar->RemoveScrollHandler();
    ClearRows();
    // The controls go while the groups they report to still exist.
    DestroyChildren();
}

// Builds the controls that show and edit one job. They are children of this window, which destroys
// them, so the members that point to them own nothing.
void VornProcessPanelWidget::CreateDetailControls()
{
    for (const ButtonLayout& layout : Buttons)
    {
        auto* button =
            new VornPushButton(SkinImages(layout.skin), layout.x, layout.y, this, layout.id, panelGroup.get(), 0);
        button->SetToolTip(GlobalAssetManager.GetMessage(layout.tooltip));
        button->Show();
        buttons.emplace_back(layout.id, button);
    }
    VornListBoxInfo listSkin;
    GlobalAssetManager.LoadListBoxCached("uplink_listbox.lbs", listSkin);
    wxFont listFont;
    // Without the named font the list is built through the constructor that takes none, instead of
    // being handed an invalid wxFont.
    if (GlobalAssetManager.GetFont("bui_listbox_text", listFont))
        settingList = new VornListBox(listSkin, 518, 27, this, listFont, SettingList, panelGroup.get(), 0);
    else
        settingList = new VornListBox(listSkin, 518, 27, this, SettingList, panelGroup.get(), 0);
    FillSettingList();
    settingList->Show();
    shadowsToggle = new VornButtonToggle(SkinImages("uplink_shadows_states.sts"), 528, 47, this, ShadowsToggle,
                                         panelGroup.get(), 0);
    shadowsToggle->SetToolTip(GlobalAssetManager.GetMessage("Enable Shadows"));
    shadowsToggle->Show();
    cubicToggle =
        new VornButtonToggle(SkinImages("uplink_shadows_states.sts"), 528, 150, this, CubicToggle, panelGroup.get(), 0);
    cubicToggle->SetToolTip(GlobalAssetManager.GetMessage("Enable CubicVR"));
    cubicToggle->Show();
    for (const EditLayout& layout : Edits)
        edits.emplace_back(layout.id, MakeEdit(this, layout.skin, layout.x, layout.y, layout.id, true, layout.mode,
                                               panelGroup.get(), layout.font));
    // The total is worked out from duration and frame rate, so the field is disabled and belongs
    // to no control group.
    totalFramesEdit =
        MakeEdit(this, "uplink_dimin_edit.sts", 616, 109, -1, true, VornEdit::EDITSTYLE_INT, nullptr, "uplink_opts");
    totalFramesEdit->SetEnabled(false);
    renderTimeEdit = MakeEdit(this, "uplink_render_edit.sts", 588, 197, -1, false, VornEdit::EDITSTYLE_STRING, nullptr,
                              "uplink_opts");
    statusEdit = MakeEdit(this, "uplink_render_edit.sts", 400, 197, -1, false, VornEdit::EDITSTYLE_STRING, nullptr,
                          "uplink_opts");
}

// Each list line carries a bare pointer to its setting, which ApplyRenderSetting and
// ShowSettingChoice read back. The settings therefore have to live as long as their lines do.
void VornProcessPanelWidget::FillSettingList()
{
    // The browse render menu offers the built-in presets, so they are
    // choices here too, after the user's own settings.
    const auto append = [this](const auto& settings) {
        for (const auto& setting : settings)
            settingList->Append(setting->Name(), setting.get());
    };
    VornApp* app = GetVornApp();
    append(app->GetSettings().renderSettings);
    append(app->GetRenderPresets());
    if (settingList->GetCount() > 0)
        settingList->SetSelected(0, false);
}

// Selects the line of the setting the job came from, or adds a Custom line when none matches; a
// null job selects the first line. The Custom line is known by its null item data. It is removed
// at the start of each call, so there is at most one and it stays last.
void VornProcessPanelWidget::ShowSettingChoice(const VornUplinkEntry* job)
{
    const int last = settingList->GetCount() - 1;
    if (last >= 0 && settingList->GetItemData(last) == nullptr)
        settingList->Delete(last);
    if (job == nullptr)
    {
        if (settingList->GetCount() > 0)
            settingList->SetSelected(0, false);
        return;
    }
    for (int i = 0; i < settingList->GetCount(); ++i)
    {
        const auto* setting = static_cast<const VornRenderEntry*>(settingList->GetItemData(i));
        if (setting != nullptr && setting->GetId() == job->GetSourceSettingsId())
        {
            settingList->SetSelected(i, false);
            return;
        }
    }
    // Naming a setting the job's quality does not come from would say it
    // renders as that one.
    settingList->Append(CustomSettingName, nullptr);
    settingList->SetSelected(settingList->GetCount() - 1, false);
}

// Loads the row pictures and takes the row's measurements from them. A picture that is missing or
// has no size leaves the measurements as they were.
void VornProcessPanelWidget::ReadRowGeometry()
{
    stillImages = SkinImages("uplink_entrystill_states.sts");
    movieImages = SkinImages("uplink_entrymov_states.sts");
    statusImages = SkinImages("uplink_entry_states.sts");
    tickImages = SkinImages("uplink_entry_tick.sts");
    int width = 0;
    int height = 0;
    // The still picture sets the height and caption width for both kinds of row, so the movie
    // picture has to be the same size.
    if (stillImages != nullptr && stillImages->GetSize(width, height) && width > 0 && height > 0)
    {
        entryWidth = width;
        rowHeight = height;
    }
    if (statusImages != nullptr && statusImages->GetWidth() > 0)
        statusWidth = statusImages->GetWidth();
    if (tickImages != nullptr && tickImages->GetWidth() > 0)
        tickWidth = tickImages->GetWidth();
}

void VornProcessPanelWidget::CreateRowsArea()
{
    // The bar and the viewport below are both given rowHeight * VisibleRows, so a change to one
    // extent has to be made to the other as well.
    scrollBar = new VornScrollBar(SkinPicture("uplink_scroll_off.sts"), SkinPicture("uplink_scroll_up.sts"),
                                  SkinPicture("uplink_scroll_down.sts"), secondColour, background,
                                  rowHeight * VisibleRows, 15, 40, 190, this, ScrollBarId, dragGroup.get(), 0);
    scrollBar->Show();
    // Row controls are children of this window and use its coordinates, so those partly scrolled
    // out are clipped at its edge. Its width is the sum of the three columns: status, caption and
    // tick.
    rowsViewport = new VornWindow(42, 47, tickWidth + entryWidth + statusWidth,
                                  static_cast<int>(rowHeight * VisibleRows), this, -1, 0);
    rowsViewport->SetBgColour(background);
    rowsViewport->Show();
    thumbnail = new VornThumbNailWindow(this, -1, wxPoint(345, 25), 100, 100, 0);
    thumbnail->SetBgColour(SkinColour("green"));
    thumbnail->Show();
}

// Returns null for an id that has no button in the table; callers here pass ids that have one.
VornPushButton* VornProcessPanelWidget::GetButton(int id) const
{
    for (const auto& [buttonId, button] : buttons)
        if (buttonId == id)
            return button;
    return nullptr;
}

VornEdit* VornProcessPanelWidget::GetEdit(int id) const
{
    for (const auto& [editId, edit] : edits)
        if (editId == id)
            return edit;
    return nullptr;
}

// The frame is painted into the back buffer and copied over in one step, so the half-painted panel
// does not show as flicker.
void VornProcessPanelWidget::OnDraw(wxDC* dc)
{
    wxMemoryDC memory(backBuffer);
    PaintPanelFrame(memory, background, frameTop, frame);
    const wxSize client = GetClientSize();
    dc->Blit(0, 0, client.x, client.y, &memory, 0, 0, wxCOPY);
}

// Makes a row without controls; ShowVisibleRows adds them when the row comes into view. The row
// number must equal the position in rows, because both the y position and the number shown are
// worked out from it.
VornProcessPanelWidget::Row VornProcessPanelWidget::MakeRow(VornUplinkEntry* job, int rowNumber)
{
    Row made;
    made.id = job->GetId();
    made.row = rowNumber;
    made.job = job;
    return made;
}

// The job keeps what its row shows: queued, rendered, its file name.
void VornProcessPanelWidget::MakeRowControls(Row& row)
{
    const VornUplinkEntry& job = *row.job;
    // Positions are relative to the viewport. With a row height of 30 and a scroll offset of 45,
    // row 4 sits at 120 - 45 = 75.
    const int y = row.row * rowHeight - scrollOffset;
    // Status and caption carry the job's id, each in its own group, and DestroyRowControls uses
    // that id to take them out again. The tick just displays a state, so it has no group and is
    // disabled.
    row.status = new VornButtonToggle(statusImages, 0, y, rowsViewport, row.id, statusGroup.get(), 0);
    row.status->SetOn(job.IsQueued());
    row.tick = new VornPushButton(tickImages, statusWidth + entryWidth, y, rowsViewport, -1, nullptr, 0);
    row.tick->SetOn(job.IsRendered());
    row.tick->SetEnabled(false);
    // Once a job is rendered, its queued state can no longer be switched from the row.
    if (job.IsRendered())
        row.status->SetEnabled(false);
    const std::string number = FormatInt("%d", row.row + 1);
    // A long number moves left, and where even that leaves no room before
    // the icon it is drawn smaller.
    const int numberEnd = DividerLeft - NumberGap;
    const wxFont font = FontToFit(*rowsViewport, captionFont, number, numberEnd - NumberLeftmost);
    const int width = TextWidth(*rowsViewport, font, number);
    // The number must end at 34 - 2 = 32. One that is 10 wide could start at 22 and so stays at
    // 20, one that is 18 wide starts at 14, and one that is 29 wide starts at the leftmost 3.
    const int numberX = std::max(NumberLeftmost, std::min(NumberLeft, numberEnd - width));
    row.caption = new VornTextRadioButton(number, numberX, 6, job.GetFileName(), 70, 6, font, white, background,
                                          job.GetKind() == VornUplinkEntry::Movie ? movieImages : stillImages,
                                          statusWidth, y, rowsViewport, row.id, buttonGroup.get(), 0);
    // Rows scrolled into view while the controls are disabled have to come up disabled too, so the
    // state is taken from rowsEnabled.
    row.caption->SetEnabled(rowsEnabled);
    for (VornControl* control : {static_cast<VornControl*>(row.status), static_cast<VornControl*>(row.tick),
                                 static_cast<VornControl*>(row.caption)})
        control->Show();
    // HighlightSelectedCaption cannot mark a row that has no controls, so a selected row gets its
    // highlight here when it comes into view.
    if (row.id == selectedId)
        buttonGroup->SetOnControl(static_cast<unsigned>(row.id), true, nullptr);
}

// Keeps controls for just the rows that touch the viewport, so a long queue does not need a window
// for each part of every row. A partly visible row counts: with a row height of 30, an offset of
// 45 and a view of 90, rows 1 to 4 have controls, while row 0 ends at 30 and row 5 starts at 150.
void VornProcessPanelWidget::ShowVisibleRows()
{
    const int top = scrollOffset;
    const int bottom = scrollOffset + rowsViewport->GetClientSize().y;
    for (Row& row : rows)
    {
        const int y = row.row * rowHeight;
        const bool visible = y + rowHeight > top && y < bottom;
        if (!visible)
            DestroyRowControls(row);
        else if (row.status == nullptr)
            MakeRowControls(row);
        else
            PlaceRow(row);
    }
}

// Moves a row's controls to match its row number and the scroll offset. A row without controls is
// left alone, as it is placed correctly when they are made.
void VornProcessPanelWidget::PlaceRow(Row& row)
{
    if (row.status == nullptr)
        return;
    std::string number;
    row.caption->GetText(number);
    // A new number is placed and sized afresh.
    if (number != FormatInt("%d", row.row + 1))
    {
        DestroyRowControls(row);
        MakeRowControls(row);
        return;
    }
    const int y = row.row * rowHeight - scrollOffset;
    row.status->SetPosition(0, y);
    row.caption->SetPosition(statusWidth, y);
    row.tick->SetPosition(statusWidth + entryWidth, y);
}

// The ids leave their groups before the controls go, so no group is left pointing at a destroyed
// control. The null pointers mark the row as having no controls, which makes a second call
// harmless.
void VornProcessPanelWidget::DestroyRowControls(Row& row)
{
    if (row.status == nullptr)
        return;
    buttonGroup->DeRegister(static_cast<unsigned>(row.id), true);
    statusGroup->DeRegister(static_cast<unsigned>(row.id), true);
    for (VornControl* control : {static_cast<VornControl*>(row.status), static_cast<VornControl*>(row.tick),
                                 static_cast<VornControl*>(row.caption)})
        control->Destroy();
    row.status = nullptr;
    row.tick = nullptr;
    row.caption = nullptr;
}

// The controls go before the records, since the records hold the pointers needed to find them.
void VornProcessPanelWidget::ClearRows()
{
    for (Row& row : rows)
        DestroyRowControls(row);
    rows.clear();
}

// Turns all captions off before turning one on, so at most one row looks selected. When the
// selected row is out of view, none does.
void VornProcessPanelWidget::HighlightSelectedCaption()
{
    buttonGroup->SetOnAll(static_cast<VornControl*>(nullptr), false, nullptr);
    const Row* row = SelectedRow();
    if (row == nullptr || row->caption == nullptr)
        return;
    buttonGroup->SetOnControl(static_cast<unsigned>(row->id), true, nullptr);
    row->caption->SetOn(true);
}

// The pointer leads into rows, so it must not be kept across a call that adds or removes a row.
VornProcessPanelWidget::Row* VornProcessPanelWidget::FindRow(int id)
{
    for (Row& row : rows)
        if (row.id == id)
            return &row;
    return nullptr;
}

VornProcessPanelWidget::Row* VornProcessPanelWidget::SelectedRow() { return FindRow(selectedId); }

// Gives the row's position, or -1 when no row has this id. That is also the result for selectedId
// when nothing is selected.
int VornProcessPanelWidget::RowIndex(int id) const
{
    const auto found = std::find_if(rows.begin(), rows.end(), [id](const Row& row) { return row.id == id; });
    return found == rows.end() ? -1 : static_cast<int>(found - rows.begin());
}

int VornProcessPanelWidget::GetSelectedRow() const { return RowIndex(selectedId); }

// Throws the rows away and makes them again from the application's job list. Old controls, offset
// and selection are reset first, so nothing left from the old rows affects the new ones.
void VornProcessPanelWidget::RebuildList()
{
    ClearRows();
    scrollOffset = 0;
    selectedId = -1;
    scrollBar->SetRange(0);
    auto& jobs = GetVornApp()->GetApplicationData().RenderJobs();
    rows.reserve(jobs.size());
    for (size_t b = 0; b < jobs.size(); ++b)
        rows.push_back(MakeRow(jobs[b].get(), static_cast<int>(b)));
    // The range is in pixels: 10 rows of height 30 give 300. It has to be set before ScrollEntries
    // reads the bar's value.
    scrollBar->SetRange(static_cast<double>(rowHeight) * static_cast<double>(rows.size()));
    scrollBar->SetValue(0.0);
    ScrollEntries();
    // The last job is the one shown, none without jobs.
    ShowJob(static_cast<int>(rows.size()) - 1);
}

// Adds a job built from the setting chosen in the browse render menu, selects it and scrolls to
// it. Returns false, with nothing added, when there is no browse mode, the queue is full or the
// setting is not found. Each way out after BeginBusy has to call EndBusy.
bool VornProcessPanelWidget::AddJob(int kind)
{
    if (!HasBrowseMode())
        return false;
    VornApp* app = GetVornApp();
    if (app->GetApplicationData().RefuseRenderJobWhenFull())
        return false;
    MainWindow* main = app->GetMainWindow();
    const wxBusyCursor busyCursor;
    app->BeginBusy();
    const int settingId = main->GetBUIHQ()->GetRenderMenuSelection();
    // The grab is the same size as the thumbnail window. If it fails, preview stays invalid and
    // the job is added without a picture.
    Bitmap grabbed(100, 100, 3, 0);
    wxImage preview;
    if (main->GrabView(&grabbed))
        ConvertTo(preview, grabbed);
    const VornRenderEntry* settings = app->FindRenderSetting(settingId);
    if (settings == nullptr)
    {
        app->EndBusy();
        return false;
    }
    ApplicationData& data = app->GetApplicationData();
    auto made = std::make_unique<VornUplinkEntry>(*settings);
    VornUplinkEntry* job = made.get();
    job->SetId(data.TakeRenderJobId());
    // The move hands over ownership but leaves the job where it is in memory, so the bare pointer
    // stays good here and in the row made below, even when the vector grows.
    data.RenderJobs().push_back(std::move(made));
    if (preview.IsOk())
        job->SetThumbnail(std::make_unique<wxImage>(preview));
    // Anything but Movie becomes a still; a job turns into a cubic panorama later, through
    // ApplyCubicVR.
    job->SetKind(kind == VornUplinkEntry::Movie ? VornUplinkEntry::Movie : VornUplinkEntry::Still);
    if (job->GetKind() == VornUplinkEntry::Movie)
    {
        const CameraPathRecorder& path = app->GetCameraPath();
        // The job takes the recorded path and covers all of it, with frames counted from 1. A path
        // of 4 seconds at 30 frames a second gives an end frame of 120, and a fraction of a frame
        // is dropped.
        job->SetCameraPath(path);
        job->SetStartFrame(1);
        job->SetEndFrame(static_cast<int>(path.GetPlaybackDuration() * path.GetFrameRate()));
    }
    // A setting with -1 for either side has no fixed size, so both sides are taken from the view.
    if (settings->GetWidth() == -1 || settings->GetHeight() == -1)
    {
        const wxSize view = main->GetGLWindowSize();
        job->SetSize(view.x, view.y, true);
    }
    rows.push_back(MakeRow(job, static_cast<int>(rows.size())));
    // This may already make the row's controls, before the job has its name; NameNewJob then
    // updates the caption through ShowFileName.
    GrowScrollRange(rowHeight);
    NameNewJob(rows.back());
    SelectJob(job->GetId());
    ScrollToLastRow();
    app->EndBusy();
    MarkPlanetModified();
    // SelectJob has put the job's size into the edits. Applying them runs that size through the
    // same limits and read-back as a typed one.
    ApplyWidth();
    ApplyHeight();
    return true;
}

// The new row is not selected yet, so the name goes to the job and the caption here, and to the
// file name edit when SelectJob follows.
void VornProcessPanelWidget::NameNewJob(Row& row)
{
    JobOutputBinding::NameAsNew(*row.job);
    ShowFileName(row, row.job->GetFileName());
}

// Keeps the three places that show a name in step: the job, the row's caption if it has controls,
// and the file name edit if the row is selected.
void VornProcessPanelWidget::ShowFileName(Row& row, const std::string& name)
{
    row.job->SetFileName(name);
    if (row.caption != nullptr)
        row.caption->SetText2(name);
    if (&row == SelectedRow())
        SetEditText(GetEdit(FileNameEdit), name);
}

// Copies the selected job to the end of the queue and selects the copy. The copy gets an id of its
// own, because rows are found by id, and a new name from NameNewJob.
void VornProcessPanelWidget::DuplicateSelectedJob()
{
    const wxBusyCursor busyCursor;
    Row* source = FindRow(selectedId);
    ApplicationData& data = GetVornApp()->GetApplicationData();
    if (source == nullptr || data.RefuseRenderJobWhenFull())
        return;
    // The copy is made while source is still good: the push_back into rows below may move the rows
    // and leave source dangling.
    auto copy = std::make_unique<VornUplinkEntry>(*source->job);
    VornUplinkEntry* job = copy.get();
    job->SetId(data.TakeRenderJobId());
    data.RenderJobs().push_back(std::move(copy));
    rows.push_back(MakeRow(job, static_cast<int>(rows.size())));
    GrowScrollRange(rowHeight);
    NameNewJob(rows.back());
    SelectJob(job->GetId());
    ScrollToLastRow();
    MarkPlanetModified();
}

// Removes the selected job and its row and closes the gap. Without a selection it does nothing.
void VornProcessPanelWidget::DeleteSelectedJob()
{
    const int selected = GetSelectedRow();
    if (selected < 0)
        return;
    const wxBusyCursor busyCursor;
    const size_t index = static_cast<size_t>(selected);
    // Later rows move up by one so that row numbers match positions again once the row is erased.
    // As the number shown changes, PlaceRow makes the controls of those in view anew.
    for (size_t later = index + 1; later < rows.size(); ++later)
    {
        rows[later].row -= 1;
        PlaceRow(rows[later]);
    }
    DestroyRowControls(rows[index]);
    auto& jobs = GetVornApp()->GetApplicationData().RenderJobs();
    // The job's address is noted before the erase. From then until the row is erased, the row's
    // pointer is dangling, so both have to be gone before GrowScrollRange lays the rows out again.
    VornUplinkEntry* const gone = rows[index].job;
    jobs.erase(std::remove_if(jobs.begin(), jobs.end(), [gone](const auto& job) { return job.get() == gone; }),
               jobs.end());
    rows.erase(rows.begin() + static_cast<std::ptrdiff_t>(index));
    GrowScrollRange(-rowHeight);
    // The selection stays at the same position, which now holds the next job, or goes to the new
    // last one. Deleting position 2 of three rows selects position 1, and deleting the sole row
    // passes -1 to clear the panel.
    ShowJob(rows.empty() ? -1 : static_cast<int>(std::min(index, rows.size() - 1)));
    MarkPlanetModified();
    Refresh(false);
}

// An id that no row has becomes -1, which empties the detail area.
void VornProcessPanelWidget::SelectJob(int id)
{
    ShowJob(RowIndex(id));
}

void VornProcessPanelWidget::SetJobControlsEnabled(bool on)
{
    settingList->SetEnabled(on);
    shadowsToggle->SetEnabled(on);
    GetButton(FileButton)->SetEnabled(on);
    GetButton(JumpButton)->SetEnabled(on);
}

void VornProcessPanelWidget::SetMovieEditsEnabled(bool on)
{
    for (const int id : MovieEdits)
    {
        GetEdit(id)->SetEditable(on);
        GetEdit(id)->SetEnabled(on);
    }
}

// Takes a position in rows, not an id; anything out of range means no job. That case clears the
// main fields, disables the job controls and returns early. Otherwise the row is scrolled into
// view and all fields are filled from the job.
void VornProcessPanelWidget::ShowJob(int row)
{
    selectedId = row >= 0 && row < static_cast<int>(rows.size()) ? rows[static_cast<size_t>(row)].id : -1;
    HighlightSelectedCaption();
    Row* shown = SelectedRow();
    if (shown == nullptr)
    {
        thumbnail->SetImage(nullptr);
        for (const int id : {FileNameEdit, WidthEdit, HeightEdit})
            SetEditText(GetEdit(id), "");
        shownPath.clear();
        shadowsToggle->SetOn(false);
        ShowSettingChoice(nullptr);
        SetEditText(renderTimeEdit, "--:--:--");
        SetEditText(statusEdit, "");
        for (const int id : {FileNameEdit, WidthEdit, HeightEdit})
            GetEdit(id)->SetEditable(false);
        SetMovieEditsEnabled(false);
        SetJobControlsEnabled(false);
        cubicToggle->SetEnabled(false);
        for (const int id : {DeleteButton, DuplicateButton, StartButton})
            GetButton(id)->SetEnabled(false);
        return;
    }
    // This can make the row's controls, which has to happen before UpdateStatusText below looks
    // for the status toggle.
    ScrollRowIntoView(row);
    const VornUplinkEntry& job = *shown->job;
    const bool editable = !job.IsRendered();
    // While processing is set, the enabled states are left as they are and just the values shown
    // change. Otherwise a rendered job can still be deleted, duplicated or started, but its
    // settings are locked.
    if (!processing)
    {
        for (const int id : {FileNameEdit, WidthEdit, HeightEdit})
            GetEdit(id)->SetEditable(editable);
        SetJobControlsEnabled(editable);
        for (const int id : {DeleteButton, DuplicateButton, StartButton})
            GetButton(id)->SetEnabled(true);
    }
    thumbnail->SetImage(job.GetThumbnail());
    thumbnail->Refresh(false);
    SetEditText(GetEdit(FileNameEdit), job.GetFileName());
    SetEditText(GetEdit(WidthEdit), FormatInt("%d", job.GetWidth()));
    SetEditText(GetEdit(HeightEdit), FormatInt("%d", job.GetHeight()));
    shownPath = job.GetOutputTarget();
    shadowsToggle->SetOn(job.GetShadows() != 0);
    ShowSettingChoice(&job);
    // The time text belongs to the one job in timedJobId, so other jobs show dashes.
    SetEditText(renderTimeEdit, shown->id == timedJobId ? timedText : "--:--:--");
    UpdateStatusText(shown->id);
    if (job.GetKind() == VornUplinkEntry::Movie)
        ShowMovieDetails(job, editable);
    else
        ShowStillDetails(job, editable);
}

void VornProcessPanelWidget::ShowMovieDetails(const VornUplinkEntry& job, bool editable)
{
    if (!processing)
    {
        cubicToggle->SetEnabled(false);
        cubicToggle->SetOn(false);
        SetMovieEditsEnabled(editable);
    }
    SetEditText(GetEdit(DurationEdit), FormatReal(job.GetMovieDuration()));
    SetEditText(GetEdit(FrameRateEdit), FormatInt("%d", job.GetFrameRate()));
    SetEditText(GetEdit(StartFrameEdit), FormatInt("%d", job.GetStartFrame()));
    SetEditText(GetEdit(EndFrameEdit), FormatInt("%d", job.GetEndFrame()));
    // The cast drops a part frame: 2.5 seconds at 30 frames a second gives 75, and 2.55 seconds
    // gives 76.
    SetEditText(totalFramesEdit, FormatInt("%d", static_cast<int>(job.GetMovieDuration() * job.GetFrameRate())));
}

void VornProcessPanelWidget::ShowStillDetails(const VornUplinkEntry& job, bool editable)
{
    if (!processing && editable)
    {
        cubicToggle->SetEnabled(true);
        SetMovieEditsEnabled(false);
    }
    cubicToggle->SetOn(job.GetKind() == VornUplinkEntry::CubicPanorama);
    for (const int id : MovieEdits)
        SetEditText(GetEdit(id), "");
    SetEditText(totalFramesEdit, "");
}

// Takes the queued state from the row's toggle into the job, then shows the status if the row is
// the selected one. A row out of view has no toggle, so its job keeps the state it has, and a
// rendered job is not changed.
void VornProcessPanelWidget::UpdateStatusText(int id)
{
    Row* row = FindRow(id);
    if (row == nullptr)
        return;
    // The toggle is the user's say over the job, so the job keeps it too.
    const VornUplinkEntry& job = *row->job;
    if (row->status != nullptr && !job.IsRendered())
    {
        // The mark is built before the change and lives to the end of the block, so it spans
        // SetQueued.
        const JobEditMark mark(&job);
        row->job->SetQueued(row->status->GetOn());
    }
    if (row != SelectedRow())
        return;
    SetEditText(statusEdit, job.IsRendered() ? "Rendered" : job.IsQueued() ? "Queued" : "UnQueued");
}

void VornProcessPanelWidget::SetControlsEnabled(bool on)
{
    for (const int id : {FileNameEdit, WidthEdit, HeightEdit})
        GetEdit(id)->SetEnabled(on);
    SetJobControlsEnabled(on);
    cubicToggle->SetEnabled(on);
    for (const int id : MovieEdits)
        GetEdit(id)->SetEnabled(on);
    // Rows out of view have no caption to set now; MakeRowControls reads this flag when they come
    // into view.
    rowsEnabled = on;
    for (const Row& row : rows)
        if (row.caption != nullptr)
            row.caption->SetEnabled(on);
    for (const int id : {DeleteButton, DuplicateButton, StartButton, FileButton, CloseButton, JumpButton})
        GetButton(id)->SetEnabled(on);
}

void VornProcessPanelWidget::ApplyShadows()
{
    if (Row* row = SelectedRow())
    {
        row->job->SetShadows(shadowsToggle->GetOn() ? 1 : 0);
        MarkPlanetModified();
    }
}

// Writes the typed width to the selected job and shows the outcome. For a cubic panorama the
// height follows, since its two sides are kept equal.
void VornProcessPanelWidget::ApplyWidth()
{
    Row* row = SelectedRow();
    if (row == nullptr)
        return;
    VornUplinkEntry& job = *row->job;
    MarkPlanetModified();
    // Empty or non-numeric text reads as 0, so it becomes 1. When SetWidth returns true, the job's
    // own width is shown, which may differ from the typed one.
    int value = std::max(1, EditInt(WidthEdit));
    if (job.SetWidth(value, true))
        value = job.GetWidth();
    SetEditText(GetEdit(WidthEdit), FormatInt("%d", value));
    if (job.GetKind() != VornUplinkEntry::CubicPanorama)
        return;
    // Both fields are filled from the same number, so they show a square whichever way SetSize
    // turns out.
    if (job.SetSize(value, value, true))
    {
        SetEditText(GetEdit(WidthEdit), FormatInt("%d", job.GetWidth()));
        SetEditText(GetEdit(HeightEdit), FormatInt("%d", job.GetWidth()));
    }
    else
        SetEditText(GetEdit(HeightEdit), FormatInt("%d", value));
}

// The counterpart of ApplyWidth: here the typed height leads, and a cubic panorama's width follows
// it.
void VornProcessPanelWidget::ApplyHeight()
{
    Row* row = SelectedRow();
    if (row == nullptr)
        return;
    VornUplinkEntry& job = *row->job;
    MarkPlanetModified();
    int value = std::max(1, EditInt(HeightEdit));
    if (job.SetHeight(value, true))
        value = job.GetHeight();
    SetEditText(GetEdit(HeightEdit), FormatInt("%d", value));
    if (job.GetKind() != VornUplinkEntry::CubicPanorama)
        return;
    if (job.SetSize(value, value, true))
    {
        SetEditText(GetEdit(WidthEdit), FormatInt("%d", job.GetHeight()));
        SetEditText(GetEdit(HeightEdit), FormatInt("%d", job.GetHeight()));
    }
    else
        SetEditText(GetEdit(WidthEdit), FormatInt("%d", value));
}

// Renames the selected job's output file within its present folder. A name that OutputFileName
// turns down brings up a message, and the field goes back to the name the job still has.
void VornProcessPanelWidget::ApplyFileName()
{
    Row* row = SelectedRow();
    if (row == nullptr)
        return;
    std::string typed;
    GetEdit(FileNameEdit)->GetText(typed);
    // A typed name never leads out of the job's folder.
    const std::string name = VornUplinkEntry::OutputFileName(typed);
    if (name.empty())
    {
        if (UIServices* services = GetGlobalUIServices())
            services->ShowDialog(UIDialogInfo::OkDialog("\"" + typed +
                                                            "\" is not a file name; the job keeps the name \"" +
                                                            row->job->GetFileName() + "\".",
                                                        "Output File", 0),
                                 true, "");
        SetEditText(GetEdit(FileNameEdit), row->job->GetFileName());
        return;
    }
    std::string path = row->job->GetOutputTarget();
    const size_t slash = path.find_last_of('/');
    // The text up to and including the last slash is kept: with target "out/a.png" and name
    // "b.png" the path becomes "out/b.png". Without a slash, the name is the whole path.
    path = slash == std::string::npos ? name : path.substr(0, slash + 1) + name;
    row->job->SetOutputPath(path);
    shownPath = path;
    ShowFileName(*row, name);
    MarkPlanetModified();
}

// Copies the chosen setting into the selected job but keeps the size shown in the edits. The
// Custom line has no setting behind it, so choosing it changes nothing.
void VornProcessPanelWidget::ApplyRenderSetting()
{
    Row* row = SelectedRow();
    if (row == nullptr)
        return;
    const auto* setting = static_cast<const VornRenderEntry*>(settingList->GetItemData(settingList->GetSelected()));
    if (setting == nullptr)
        return;
    VornUplinkEntry& job = *row->job;
    // The size is read before the copy and put back after it, because CopySettingsFrom may bring
    // in the setting's own.
    const int w = EditInt(WidthEdit);
    const int h = EditInt(HeightEdit);
    job.CopySettingsFrom(*setting);
    MarkPlanetModified();
    // A cubic panorama takes the longer side for both, so 640 by 480 becomes 640 by 640.
    if (job.GetKind() == VornUplinkEntry::CubicPanorama)
        job.SetSize(std::max(w, h), std::max(w, h), true);
    else
    {
        job.SetWidth(w, true);
        job.SetHeight(h, true);
    }
    // Selecting the same job again reloads its fields and takes out a Custom line that no longer
    // applies.
    SelectJob(selectedId);
}

// Switches the selected job between still and cubic panorama.
void VornProcessPanelWidget::ApplyCubicVR()
{
    Row* row = SelectedRow();
    if (row == nullptr)
        return;
    VornUplinkEntry& job = *row->job;
    job.SetKind(cubicToggle->GetOn() ? VornUplinkEntry::CubicPanorama : VornUplinkEntry::Still);
    MarkPlanetModified();
    // With a movie writer present, a panorama is named .mov and a still .png, so "shot.png"
    // becomes "shot.mov" and goes back again when the toggle is turned off. Without one, path and
    // name stay as they are.
    if (GetVornApp()->HasMovieWriter())
    {
        const char* ext = cubicToggle->GetOn() ? ".mov" : ".png";
        job.SetOutputPath(WithExtension(job.GetOutputTarget(), ext));
        shownPath = job.GetOutputPath();
        ShowFileName(*row, WithExtension(job.GetFileName(), ext));
    }
    SetEditText(GetEdit(WidthEdit), FormatInt("%d", job.GetWidth()));
    SetEditText(GetEdit(HeightEdit), FormatInt("%d", job.GetHeight()));
}

// Applies one of the movie fields; the id decides which pair is read. Duration or frame rate
// changes the total and so resets the frame range, while start or end frame is fitted into the
// present total.
void VornProcessPanelWidget::ApplyMovieField(int id)
{
    Row* row = SelectedRow();
    if (row == nullptr)
        return;
    VornUplinkEntry& job = *row->job;
    MarkPlanetModified();
    const int total = static_cast<int>(job.GetMovieDuration() * job.GetFrameRate());
    if (id == DurationEdit || id == FrameRateEdit)
    {
        // When a setter returns false, the field goes back to the value the job holds.
        if (!job.SetMovieDuration(EditReal(DurationEdit)))
            SetEditText(GetEdit(DurationEdit), FormatReal(job.GetMovieDuration()));
        if (!job.SetFrameRate(EditInt(FrameRateEdit)))
            SetEditText(GetEdit(FrameRateEdit), FormatInt("%d", job.GetFrameRate()));
        const int frames = static_cast<int>(job.GetMovieDuration() * job.GetFrameRate());
        SetEditText(totalFramesEdit, FormatInt("%d", frames));
        // The old range may not fit the new total, so it is set to the whole movie: 10 seconds at
        // 25 frames a second gives 1 to 250.
        job.SetStartFrame(1);
        job.SetEndFrame(frames);
    }
    else
    {
        // The end is settled first, because the start is checked against it. With a total of 300
        // and a start of 50, a typed end of 400 or of 50 becomes 300, while 51 is kept.
        int end = EditInt(EndFrameEdit);
        if (total < end || end < job.GetStartFrame() + 1)
            end = total;
        job.SetEndFrame(end);
        int start = EditInt(StartFrameEdit);
        if (start < 1 || start > job.GetEndFrame())
            start = 1;
        job.SetStartFrame(start);
    }
    SetEditText(GetEdit(StartFrameEdit), FormatInt("%d", job.GetStartFrame()));
    SetEditText(GetEdit(EndFrameEdit), FormatInt("%d", job.GetEndFrame()));
}

// Lets the user pick an output path in the save dialog that fits the job's kind. Cancelling leaves
// the job as it was, and EndBusy is reached either way.
void VornProcessPanelWidget::ChooseOutputFile()
{
    Row* row = SelectedRow();
    VornApp* app = GetVornApp();
    UIServices* services = GetGlobalUIServices();
    if (row == nullptr || app->GetMainWindow() == nullptr || services == nullptr)
        return;
    app->BeginBusy();
    VornUplinkEntry& job = *row->job;
    UIFileDialogInfo info = job.GetKind() == VornUplinkEntry::Movie           ? app->GetMovieSaveDialogInfo(false)
                            : job.GetKind() == VornUplinkEntry::CubicPanorama ? app->GetPanoramaSaveDialogInfo(false)
                                                                              : app->GetImageSaveDialogInfo(false);
    info.defaultFile = job.GetFileName();
    std::string chosen;
    if (services->FileDialog(info, chosen, true))
    {
        std::string name = chosen;
        // ToFileNameOnly cuts the copy down to the bare name for the caption and the edit, while
        // the job gets the full path. If it fails, neither is changed.
        if (ToFileNameOnly(name))
        {
            job.SetOutputPath(chosen);
            shownPath = chosen;
            ShowFileName(*row, name);
            MarkPlanetModified();
        }
    }
    app->EndBusy();
}

// Loads the view of the selected job, first offering to save changes to the current planet. Any
// answer but the first two cancels the jump.
void VornProcessPanelWidget::JumpToSelectedJob()
{
    Row* row = SelectedRow();
    VornApp* app = GetVornApp();
    MainWindow* main = app->GetMainWindow();
    if (row == nullptr || main == nullptr || globalCore == nullptr)
        return;
    const wxBusyCursor busyCursor;
    // Changes the user chose not to save must still count as unsaved after
    // the jump, which loads a world and so clears the flag.
    bool unsaved = globalCore->IsModified();
    UIServices* services = GetGlobalUIServices();
    if (unsaved && services != nullptr)
    {
        const int answer = services->ShowDialog(
            UIDialogInfo::YesNoCancelDialog("Do you wish to save the changes you have made to the current planet?",
                                            "Warning", 0),
            true, "");
        // Answer 0 saves and 1 goes on without saving. If the save fails, unsaved is true again,
        // so the flag is set once more after the jump.
        if (answer == 0)
        {
            globalCore->SetModified(false);
            unsaved = !app->SavePlanet();
        }
        else if (answer != 1)
            return;
    }
    VornUplinkEntry& job = *row->job;
    // The camera path is put back for movie jobs, and just when the jump itself worked.
    if (job.JumpTo() && job.GetKind() == VornUplinkEntry::Movie)
        app->SetCameraPath(job.GetCameraPath());
    main->RefreshModeUI();
    globalCore->SetModified(unsaved);
}

// Makes the rows follow the bar, whose value is read as a pixel offset. ScrollRowsTo sets
// placingBar while it moves the bar itself; without that check, a call coming from the bar would
// overwrite the offset just chosen.
void VornProcessPanelWidget::ScrollEntries()
{
    if (placingBar)
        return;
    scrollOffset = static_cast<int>(scrollBar->GetValue());
    ShowVisibleRows();
    rowsViewport->Refresh(false);
}

// Makes the bar follow the rows: offset is in pixels and is limited to what can be scrolled. If
// all rows fit, travel is not positive and the offset is 0, which also avoids dividing by zero.
void VornProcessPanelWidget::ScrollRowsTo(int offset)
{
    const double travel = scrollBar->GetRange() - scrollBar->GetPage();
    scrollOffset = travel > 0.0 ? static_cast<int>(std::clamp<double>(offset, 0.0, travel)) : 0;
    placingBar = true;
    // SetValue takes a fraction of the travel, while GetValue returns pixels. With a range of 300
    // and a page of 90, travel is 210, and an offset of 105 sets the bar to 0.5.
    scrollBar->SetValue(travel > 0.0 ? scrollOffset / travel : 0.0);
    placingBar = false;
    ShowVisibleRows();
    rowsViewport->Refresh(false);
}

// Scrolls just far enough to show the whole row, and not at all if it is in view already. With a
// row height of 30, a view of 90 and an offset of 0, row 4 ends at 150, so the rows scroll to 60.
void VornProcessPanelWidget::ScrollRowIntoView(int row)
{
    const int top = row * rowHeight;
    const int view = rowsViewport->GetClientSize().y;
    if (top < scrollOffset)
        ScrollRowsTo(top);
    else if (top + rowHeight > scrollOffset + view)
        ScrollRowsTo(top + rowHeight - view);
}

// Steps are whole rows; ScrollRowsTo stops them at either end of the list.
void VornProcessPanelWidget::ScrollUp(int steps) { ScrollRowsTo(scrollOffset - steps * rowHeight); }

void VornProcessPanelWidget::ScrollDown(int steps) { ScrollRowsTo(scrollOffset + steps * rowHeight); }

// 1.0 is the far end of the bar, since SetValue takes a fraction.
void VornProcessPanelWidget::ScrollToLastRow()
{
    scrollBar->SetValue(1.0);
    ScrollEntries();
}

// Called with plus or minus one row height when a row has been added or removed. The rows must
// already be changed, because ScrollEntries lays them out again at once.
void VornProcessPanelWidget::GrowScrollRange(int delta)
{
    // The bar keeps its tab at the end while the range changes, so the rows
    // follow its new value.
    scrollBar->AddToRange(delta, false);
    ScrollEntries();
}

// Text without a leading number gives 0 and is not reported, so callers check the range themselves
// or leave that to the job's setters.
int VornProcessPanelWidget::EditInt(int id) const
{
    std::string text;
    GetEdit(id)->GetText(text);
    return std::atoi(text.c_str());
}

// As with EditInt, text that is not a number gives 0.
double VornProcessPanelWidget::EditReal(int id) const
{
    std::string text;
    GetEdit(id)->GetText(text);
    return std::atof(text.c_str());
}

// The Apply methods write back to the very field the user may still be typing in. Changes in focus
// are allowed just for this one write and then turned off again.
void VornProcessPanelWidget::SetEditText(VornEdit* edit, const std::string& text)
{
    edit->SetAllowChangeInFocus(true);
    edit->SetText(text, false);
    edit->SetAllowChangeInFocus(false);
}

// The unsaved flag set here is the one JumpToSelectedJob checks before it loads another world.
void VornProcessPanelWidget::MarkPlanetModified()
{
    if (globalCore != nullptr)
        globalCore->SetModified(true);
}
