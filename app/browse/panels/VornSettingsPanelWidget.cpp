/*
 * Shows the planet's saved settings as a scrolling list of numbered buttons, with the number,
 * title and description of the chosen one beside it. The entries belong to the application's data;
 * the panel keeps one light row per entry, in the same order, and gives buttons just to the rows
 * in view. ShowState carries the selection: it writes the typed texts back to the entry on show,
 * fills the fields from the new one and hands its values to the blender. pressedId remembers the
 * lit row while buttons come and go, and scrollOffset places the buttons. After the list is
 * replaced, RebuildFromStates has to run to bring the rows in line.
 */
#include "browse/panels/VornSettingsPanelWidget.h"

#include <algorithm>
#include <cstdio>

#include <wx/dcmemory.h>

#include "VornCore/Core.h"
#include "VornUI/AssetManager.h"
#include "VornUI/VornEdit.h"
#include "VornUI/VornEditInfo.h"
#include "VornUI/VornMultiEdit.h"
#include "VornUI/VornPushButton.h"
#include "VornUI/VornScrollBar.h"
#include "VornUI/VornTextRadioButton.h"
#include "VornUI/VornwxBitmapCache.h"
#include "browse/VornBUIHQ.h"
#include "browse/VornStateEntry.h"
#include "browse/panels/BlendOMatic.h"
#include "browse/panels/PanelFrame.h"
#include "browse/panels/SettingsBtnControlGroup.h"
#include "browse/panels/SettingsDragControlGroup.h"
#include "browse/panels/SettingsPanelControlGroup.h"
#include "services/FontToFit.h"
#include "services/GlobalAssets.h"
#include "shell/ApplicationData.h"
#include "shell/EditBoxSkin.h"
#include "shell/MainWindow.h"
#include "shell/VornApp.h"

namespace
{
// A row button's number begins here and ends short of the button's edge.
constexpr int LabelLeft = 10;
constexpr int LabelRightRoom = 4;

// Pads to two digits: 7 gives "07", 12 gives "12". The number comes from the entry's id and not
// from its place, so removing a setting does not renumber the others.
std::string NumberLabel(int id)
{
    char text[32];
    std::snprintf(text, sizeof text, id < 10 ? "0%d" : "%d", id);
    return text;
}

// The entries are held by unique_ptr, so a pointer to one stays good while the vector grows, but
// not once that entry is erased or the list replaced.
std::vector<std::unique_ptr<VornStateEntry>>& States() { return GetVornApp()->GetApplicationData().SceneStates(); }

// Null while there is no main window, so callers have to check.
VornBUIHQ* SettingsBrowse()
{
    MainWindow* main = GetVornApp()->GetMainWindow();
    return main != nullptr ? main->GetBUIHQ() : nullptr;
}

// Text put into a field even while it has the focus: a field keeping the
// text of another setting would write it into the wrong one later.
void PutText(VornEdit* box, const std::string& text)
{
    box->SetAllowChangeInFocus(true);
    box->SetText(text, false);
    box->SetAllowChangeInFocus(false);
}

// A template so that the single-line title and the multi-line description can share it.
template <class Box>
std::string SettingText(Box* box)
{
    std::string text;
    box->GetText(text);
    return text;
}

// The saved settings are written with the planet, so a change to them is a
// change of the planet to offer a save for.
void MarkPlanetChanged()
{
    if (globalCore != nullptr)
        globalCore->SetModified(true);
}

// A typed text kept in a setting; only a real change marks the planet.
void Keep(std::string& kept, const std::string& typed)
{
    if (kept == typed)
        return;
    kept = typed;
    MarkPlanetChanged();
}
} // namespace

VornSettingsPanelWidget::VornSettingsPanelWidget(wxWindow* parent, int id, const std::string& colour2,
                                                 const std::string& backgroundKey, const std::string&,
                                                 wxPoint position, int width, int height, long style)
    : VornWindow(position.x, position.y, width, height, parent, id, style | wxNO_BORDER),
      panelColour(SkinColour(colour2)), background(SkinColour(backgroundKey)),
      captionFont(SkinFont("stngs_btn_label")), backBuffer(std::max(1, width), std::max(1, height))
{
    // The groups come before the controls, which are handed raw pointers to them.
    SetBgColour(background);
    panelGroup = std::make_unique<SettingsPanelControlGroup>(this);
    dragGroup = std::make_unique<SettingsDragControlGroup>(this);
    buttonGroup = std::make_unique<SettingsBtnControlGroup>(this);
    rowImages = SkinImages("stngs_scrolindicator_states.sts");
    int w = 0;
    int h = 0;
    // The row picture sets the size of the list, so this has to come before CreateList. Without a
    // usable picture the default sizes stay.
    if (rowImages != nullptr && rowImages->GetSize(w, h) && w > 0 && h > 0)
    {
        listWidth = w;
        rowHeight = h;
    }
    frameTop = SkinPicture("stngs_frame_top.sts");
    frame = SkinPicture("stngs_frame.sts");
    CreateButtons();
    CreateFields();
    CreateList();
    ShowState(-1);
    Hide();
}

VornSettingsPanelWidget::~VornSettingsPanelWidget()
{
    ClearRows();
    // The controls go while the groups they report to still exist.
    DestroyChildren();
}

void VornSettingsPanelWidget::CreateButtons()
{
    // Each entry names the member that receives the button, so the loop below can fill all of them
    // alike.
    struct Layout
    {
        VornPushButton** button;
        const char* skin;
        int x;
        int y;
        int id;
        const char* tooltip;
    };
    const Layout layouts[] = {
        {&closeButton, "stngs_xbutton_states.sts", 245, 3, CloseId, "Close Settings Panel"},
        {&addButton, "stngs_plusbutton_states.sts", 125, 130, AddId, "Add Item"},
        {&removeButton, "stngs_minusbutton_states.sts", 125, 155, RemoveId, "Remove Item"},
    };
    for (const Layout& layout : layouts)
    {
        *layout.button =
            new VornPushButton(SkinImages(layout.skin), layout.x, layout.y, this, layout.id, panelGroup.get(), 0);
        (*layout.button)->SetToolTip(GlobalAssetManager.GetMessage(layout.tooltip));
        (*layout.button)->Show();
    }
}

void VornSettingsPanelWidget::CreateFields()
{
    const wxColour text = SkinColour("WHITE_COLOR");
    EditBoxSkin title(&GlobalAssetManager, "stngs_title_edit.sts", 300, 20, text, background);
    titleField = new VornEdit(title.Backing(), title.Info(), 220, 60, this, TitleId, false, VornEdit::EDITSTYLE_STRING,
                              panelGroup.get(), 0);
    titleField->SetFont(SkinFont("stngs_title"));
    titleField->Show();
    EditBoxSkin number(&GlobalAssetManager, "stngs_Num_edit.sts", 40, 24, text, background);
    numberField = new VornEdit(number.Backing(), number.Info(), 150, 54, this, NumberId, false, VornEdit::EDITSTYLE_INT, panelGroup.get(), 0);
    numberField->SetFont(SkinFont("stngs_num_label"));
    // For display only. ShowNumber brings it up with a setting and ShowState hides it when none is
    // shown.
    numberField->SetEnabled(false);
    EditBoxSkin description(&GlobalAssetManager, "stngs_descript_edit.sts", 300, 100, text, background);
    descriptionField = new VornMultiEdit(description.Backing(), description.Info(), 185, 90, this, DescriptionId, false, panelGroup.get(), 0);
    descriptionField->SetFont(SkinFont("stngs_descrp"));
    descriptionField->SetScrollColours(panelColour, background, panelColour);
    descriptionField->Show();
}

void VornSettingsPanelWidget::CreateList()
{
    // The same page height sizes the list window and the bar, so the bar's value can be used
    // directly as the pixel offset of the rows.
    const double page = rowHeight * VisibleRows;
    listWindow = new VornWindow(40, 45, listWidth, static_cast<int>(page), this, -1, 0);
    listWindow->SetBgColour(background);
    listWindow->Show();
    scrollBar = new VornScrollBar(SkinPicture("stngs_scroll_off.sts"), SkinPicture("stngs_scroll_up.sts"),
                                  SkinPicture("stngs_scroll_down.sts"), panelColour, background, page, 15, 40,
                                  static_cast<int>(page), this, ScrollId, dragGroup.get(), 0);
    scrollBar->Show();
}

VornPushButton* VornSettingsPanelWidget::GetButton(ControlId id) const
{
    switch (id)
    {
    case CloseId:
        return closeButton;
    case AddId:
        return addButton;
    case RemoveId:
        return removeButton;
    default:
        return nullptr;
    }
}

void VornSettingsPanelWidget::OnDraw(wxDC* dc)
{
    // The frame is painted off screen and copied over in one step, so the half-drawn panel is
    // never seen.
    wxMemoryDC memory(backBuffer);
    PaintPanelFrame(memory, background, frameTop, frame);
    const wxSize client = GetClientSize();
    dc->Blit(0, 0, client.x, client.y, &memory, 0, 0, wxCOPY);
}

// The row starts without a button; ShowVisibleRows makes one when the row comes into view.
VornSettingsPanelWidget::Row VornSettingsPanelWidget::MakeRow(const VornStateEntry& state, int rowNumber)
{
    Row made;
    made.id = state.id;
    made.row = rowNumber;
    return made;
}

void VornSettingsPanelWidget::MakeButton(Row& row, const VornStateEntry& state)
{
    // A long number is drawn smaller rather than cut at the button's edge.
    const wxFont font = FontToFit(*listWindow, captionFont, state.label, listWidth - LabelLeft - LabelRightRoom);
    // The button is placed relative to the scrolled view: with rows 30 high and an offset of 45,
    // row 3 lands at 90 - 45 = 45.
    row.button = new VornTextRadioButton(state.label, LabelLeft, 6, font, background, panelColour, rowImages, 0,
                                         row.row * rowHeight - scrollOffset, listWidth, rowHeight, listWindow,
                                         state.id, buttonGroup.get(), 0);
    row.button->Show();
    // A chosen row that was scrolled out of view lost its button, so the new one has to be lit
    // again.
    if (row.id == pressedId)
        buttonGroup->SetOnControl(static_cast<unsigned>(row.id), true, nullptr);
}

void VornSettingsPanelWidget::ShowVisibleRows()
{
    const int top = scrollOffset;
    const int bottom = scrollOffset + listWindow->GetClientSize().y;
    const auto& states = States();
    for (std::size_t i = 0; i < rows.size(); ++i)
    {
        Row& row = rows[i];
        const int y = row.row * rowHeight;
        // A row partly in view counts. With rows 30 high, an offset of 45 and a window of 144, the
        // span is 45 to 189: row 1 (30 to 60) and row 6 (180 to 210) get buttons, rows 0 and 7 do
        // not.
        const bool visible = y + rowHeight > top && y < bottom;
        if (!visible)
        {
            if (row.button != nullptr)
                DestroyRow(row);
            continue;
        }
        // An existing button is already in place, since ScrollStates and RemoveSelectedState move
        // the buttons themselves.
        if (row.button != nullptr)
            continue;
        // The rows follow the list's order, but for a moment while a row is
        // removed.
        const VornStateEntry* state =
            i < states.size() && states[i]->id == row.id ? states[i].get() : FindState(row.id);
        if (state != nullptr)
            MakeButton(row, *state);
    }
}

void VornSettingsPanelWidget::ScrollToRow(std::size_t index)
{
    const int page = listWindow->GetClientSize().y;
    const int y = static_cast<int>(index) * rowHeight;
    // A row wholly in view causes no scrolling, and then ShowVisibleRows is not run from here
    // either.
    if (y >= scrollOffset && y + rowHeight <= scrollOffset + page)
        return;
    // Brings the row's lower edge to the bottom of the view: row 9 at 30 pixels a row in a page of
    // 144 gives 270 + 30 - 144 = 156. Early rows would give a negative value, hence the 0.
    scrollBar->SetValue(std::max(0, y + rowHeight - page));
    ScrollStates();
}

void VornSettingsPanelWidget::DestroyRow(Row& row)
{
    if (row.button == nullptr)
        return;
    // The group lets go of the button before it is destroyed, so it is not left pointing at a dead
    // control.
    buttonGroup->DeRegister(static_cast<unsigned>(row.id), true);
    row.button->Destroy();
    // Null marks the row as having no button, which lets ShowVisibleRows make a new one later.
    row.button = nullptr;
}

void VornSettingsPanelWidget::ClearRows()
{
    for (Row& row : rows)
        DestroyRow(row);
    rows.clear();
}

void VornSettingsPanelWidget::PressButton(const Row& row)
{
    // Kept even when the row has no button now; MakeButton lights it once the row scrolls into
    // view.
    pressedId = row.id;
    buttonGroup->SetOnAll(static_cast<VornControl*>(nullptr), false, nullptr);
    if (row.button != nullptr)
        buttonGroup->SetOnControl(static_cast<unsigned>(row.id), true, nullptr);
}

VornStateEntry* VornSettingsPanelWidget::FindState(int id) const
{
    for (const auto& state : States())
        if (state->id == id)
            return state.get();
    return nullptr;
}

bool VornSettingsPanelWidget::ShownStateInList()
{
    // A planet loaded since may have replaced the list under the panel.
    const auto& states = States();
    // Compares addresses and does not read through shownState, because the entry it points to may
    // be gone already.
    if (std::none_of(states.begin(), states.end(), [this](const auto& state) { return state.get() == shownState; }))
        shownState = nullptr;
    return shownState != nullptr;
}

void VornSettingsPanelWidget::StoreShownTexts()
{
    if (!ShownStateInList())
        return;
    Keep(shownState->title, SettingText(titleField));
    Keep(shownState->description, SettingText(descriptionField));
}

void VornSettingsPanelWidget::ShowNumber(const std::string& number)
{
    // The font is chosen anew from the full-size one for each number, so a short number after a
    // long one grows back.
    numberField->SetFont(FontToFitBox(*numberField, SkinFont("stngs_num_label"), number));
    PutText(numberField, number);
    numberField->Show();
}

void VornSettingsPanelWidget::ShowState(int id)
{
    VornBUIHQ* browse = SettingsBrowse();
    if (browse == nullptr)
        return;
    // Has to come before the fields are filled, or the texts typed for the previous setting would
    // be lost.
    StoreShownTexts();
    // The fields are blanked further down just when id is -1 and shownState is already null. That
    // is why RebuildFromStates and RemoveSelectedState reset shownState before they call with -1.
    if (id != -1 || shownState != nullptr)
    {
        VornStateEntry* state = FindState(id);
        // An unknown id leaves the fields and the shown setting as they were.
        if (state == nullptr)
            return;
        ShowNumber(state->label);
        PutText(titleField, state->title);
        descriptionField->SetText(state->description, false);
        titleField->SetEditable(true);
        descriptionField->SetEditable(true);
        if (BlendOMatic* blender = browse->GetBlendOMatic())
            blender->ShowSceneState(state->values);
        shownState = state;
        // Only remembers the row; lighting its button is left to PressButton.
        pressedId = state->id;
        return;
    }
    numberField->Hide();
    PutText(numberField, "");
    PutText(titleField, NothingShown);
    descriptionField->SetText("", false);
    titleField->SetEditable(false);
    descriptionField->SetEditable(false);
}

void VornSettingsPanelWidget::AddState()
{
    ApplicationData& data = GetVornApp()->GetApplicationData();
    auto made = std::make_unique<VornStateEntry>();
    made->id = data.TakeSceneStateId();
    made->label = NumberLabel(made->id);
    // The row number is the count before the push, so it equals the row's index.
    rows.push_back(MakeRow(*made, static_cast<int>(rows.size())));
    // Taken now because made is null after the move below.
    const int id = made->id;
    data.SceneStates().push_back(std::move(made));
    scrollBar->AddToRange(rowHeight, true);
    ScrollToRow(rows.size() - 1);
    // ScrollToRow does nothing when the new row already fits, so its button has to be made here.
    // The entry must be in the list by now, as the label comes from it.
    ShowVisibleRows();
    PressButton(rows.back());
    ShowState(id);
    MarkPlanetChanged();
}

void VornSettingsPanelWidget::RemoveSelectedState()
{
    if (!ShownStateInList())
        return;
    const int id = shownState->id;
    const auto found = std::find_if(rows.begin(), rows.end(), [id](const Row& row) { return row.id == id; });
    if (found == rows.end())
        return;
    const size_t index = static_cast<size_t>(found - rows.begin());
    // Later rows move up one place, keeping row.row equal to the index after the erase. Buttons
    // are moved by hand because ShowVisibleRows leaves existing ones where they are.
    for (size_t later = index + 1; later < rows.size(); ++later)
    {
        Row& row = rows[later];
        --row.row;
        if (row.button != nullptr)
            row.button->SetPosition(0, row.row * rowHeight - scrollOffset);
    }
    DestroyRow(rows[index]);
    rows.erase(rows.begin() + static_cast<std::ptrdiff_t>(index));
    scrollBar->AddToRange(-rowHeight, true);
    // The bar's value may have changed with the shorter range, so the offset is read again. The
    // entry is still in the list here, one longer than the rows, and ShowVisibleRows then finds
    // later entries by id.
    ScrollStates();
    auto& states = States();
    states.erase(std::remove_if(states.begin(), states.end(), [id](const auto& state) { return state->id == id; }),
                 states.end());
    MarkPlanetChanged();
    // The entry was destroyed by the erase. With null here, the ShowState calls below do not write
    // the fields' texts back.
    shownState = nullptr;
    if (rows.empty())
    {
        ShowState(-1);
        Refresh(false);
        return;
    }
    // The row that followed takes over, or the new last one: removing index 4 of 5 rows chooses
    // index 3, removing index 1 chooses the row now at 1.
    const Row& chosen = rows[std::min(index, rows.size() - 1)];
    ShowState(chosen.id);
    Refresh(false);
    PressButton(chosen);
}

void VornSettingsPanelWidget::ScrollStates()
{
    const int value = static_cast<int>(scrollBar->GetValue());
    // Moves the existing buttons along with the contents: going from offset 30 to 90 shifts them
    // by -60, which is upwards.
    listWindow->ScrollWindow(0, scrollOffset - value);
    // Set before ShowVisibleRows, which uses it both to test the rows and to place new buttons.
    scrollOffset = value;
    ShowVisibleRows();
}

void VornSettingsPanelWidget::RebuildFromStates()
{
    // Both buttons follow the core's count of scene states, not the size of the list shown here.
    const bool anyItems = globalCore != nullptr && globalCore->SceneStateCount() > 0;
    addButton->SetEnabled(anyItems);
    removeButton->SetEnabled(anyItems);
    ClearRows();
    // Dropped without storing the field texts, which belong to an entry of the former list.
    shownState = nullptr;
    pressedId = -1;
    scrollBar->SetValue(0.0);
    // Brings scrollOffset back in step with the bar while there are no rows, so no buttons are
    // made yet.
    ScrollStates();
    const auto& states = States();
    rows.reserve(states.size());
    for (const auto& state : states)
        rows.push_back(MakeRow(*state, static_cast<int>(rows.size())));
    scrollBar->SetRange(static_cast<double>(rowHeight) * static_cast<double>(rows.size()));
    ShowVisibleRows();
    ShowState(-1);
}

void VornSettingsPanelWidget::CommitTitle()
{
    // Stores the title alone and leaves the selection as it is; without a shown setting nothing
    // happens.
    if (ShownStateInList())
        Keep(shownState->title, SettingText(titleField));
}

void VornSettingsPanelWidget::CommitDescription()
{
    if (ShownStateInList())
        Keep(shownState->description, SettingText(descriptionField));
}

void VornSettingsPanelWidget::ClearSelection()
{
    ShowState(-1);
    // Comes after ShowState, which can set pressedId itself. With -1, buttons made by later
    // scrolling stay unlit.
    pressedId = -1;
    buttonGroup->SetOnAll(static_cast<VornControl*>(nullptr), false, nullptr);
}
