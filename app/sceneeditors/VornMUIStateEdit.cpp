/*
 * Builds and runs an editor with two tables and a details box on the left and weight sliders on
 * the right, over the core's named states and the application's saved settings. stateRowNames and
 * settingRowIds run parallel to the table rows and must change with them. A state command changes
 * the world's objects first, then the core's list, then the sliders, which are rebuilt from the
 * core. Selecting a setting loads its weights into the sliders only; ApplySliders is what passes
 * them to the core. The editing commands do nothing until BuildContents has set built.
 */
#include "sceneeditors/VornMUIStateEdit.h"

#include <algorithm>

#include <wx/display.h>
#include <wx/utils.h>

#include "VornCore/Core.h"
#include "VornCore/FunContext.h"
#include "VornCore/ParamObj.h"
#include "VornCore/RenderObject.h"
#include "VornOhNo/ErrorReports.h"
#include "VornUI/AssetManager.h"
#include "VornUI/ColumnEntry.h"
#include "VornUI/MUITreeMonsterBox.h"
#include "VornUI/MUITreePopControl.h"
#include "VornUI/MUITreeSlider.h"
#include "VornUI/RasterConvert.h"
#include "VornUI/StaticTextColumnEntry.h"
#include "VornUI/StringValChanged.h"
#include "VornUI/VornBlobbyControl.h"
#include "VornUI/VornEdit.h"
#include "VornUI/VornMainMUITreeControl.h"
#include "VornUI/VornMonsterBox.h"
#include "VornUI/VornMultiEdit.h"
#include "VornUI/VornTerminatorControl.h"
#include "VornUI/VornTreeBuilding.h"
#include "VornUI/VornTreeRootNode.h"
#include "browse/VornStateEntry.h"
#include "log/DetailsWidget.h"
#include "sceneeditors/StateListBoxCG.h"
#include "sceneeditors/StateSliderList.h"
#include "services/GlobalAssets.h"
#include "shell/ApplicationData.h"
#include "shell/BusyScope.h"
#include "shell/VornApp.h"
#include "shell/VornTextEntryDialog.h"

namespace
{
constexpr int LeftAlignment = 110;
constexpr int SectionInset = 110;
constexpr int SectionRoom = 120;
constexpr int NumberColumnWidth = 60;
constexpr int SkipType = 5;
const char* const NoSetting = "No Settings Selected";
const char* const StateSystem = "BUI State System";

// The list belongs to the application data and not to this editor: adding and erasing through this
// reference changes it there, and an erased entry is destroyed at once.
std::vector<std::unique_ptr<VornStateEntry>>& Settings()
{
    return GetVornApp()->GetApplicationData().SceneStates();
}

// Null when no entry has the id, which is how ShowSetting(-1) comes to show the empty details. The
// pointer survives growth of the list, but not the erasing of its entry.
VornStateEntry* FindSetting(int id)
{
    for (const auto& entry : Settings())
        if (entry->id == id)
            return entry.get();
    return nullptr;
}

// Every parameter object of the world, in world order.
std::vector<ParamObj*> WorldParamObjs()
{
    std::vector<ParamObj*> objects;
    const TList<Plugged*>& world = globalCore->WorldObjects();
    // The loop has no count: it ends at the first null, which GetAt must give past the last
    // object.
    for (int i = 0; Plugged* object = world.GetAt(i); ++i)
        if (auto* parameters = dynamic_cast<ParamObj*>(object))
            objects.push_back(parameters);
    return objects;
}

// The match is exact, so "Dawn" and "dawn" are two states.
bool HasState(const std::string& name)
{
    for (const SceneState& state : globalCore->NamedSceneStates())
        if (state.name == name)
            return true;
    return false;
}

// The core keeps names of at most MaxSceneStateName bytes; cut here, on a
// character boundary, so the morph states and the list carry one name.
std::string CutName(std::string name)
{
    // Bytes of the form 10xxxxxx continue a UTF-8 character. If the limit falls between the two
    // bytes C3 A9, name[length] is A9, so length steps back once and C3 is dropped as well. A name
    // within the limit has length equal to its size and is left whole.
    std::size_t length = std::min(name.size(), Core::MaxSceneStateName);
    while (length > 0 && length < name.size() && (static_cast<unsigned char>(name[length]) & 0xC0) == 0x80)
        --length;
    name.resize(length);
    return name;
}

std::string EditText(VornEdit* edit)
{
    std::string text;
    edit->GetText(text);
    return text;
}

std::string EditText(VornMultiEdit* edit)
{
    std::string text;
    edit->GetText(text);
    return text;
}
} // namespace

VornMUIStateEdit::VornMUIStateEdit(wxWindow* parent, int id, const wxString& title, const wxString& iconImage,
                                   bool toolBarOnTop, const wxPoint& position)
    : VornMUIBaseEditPanel(parent, id, title, iconImage, toolBarOnTop, position)
{
    BuildContents();
}

VornMUIStateEdit::~VornMUIStateEdit()
{
    // The tables' cells and buttons report to the list group, which goes
    // with this object before the frame's children would.
    if (treePanel != nullptr)
        treePanel->Destroy();
    treePanel = nullptr;
    statesSection = nullptr;
    settingsSection = nullptr;
    detailsSection = nullptr;
    details = nullptr;
}

const VornwxBitmapCache* VornMUIStateEdit::GetStowImages()
{
    return SkinImages("mui_edtstow_stateedt.sts");
}

void VornMUIStateEdit::BuildContents()
{
    SetSize(650, 470);
    AddToolButton(ApplyId, "mui_frame_applybtn_states.sts", GlobalAssetManager.GetMessage("Jump to slider settings"));
    BuildPopupMenu("mui_statesettings_menu.mnu");
    SetMinBodySize(650, 400);
    SetMaxBodySize(1000, 700);
    SetBodySize(BodyWidth, BodyHeight);

    const wxBitmap* bar = nullptr;
    // Without the button bar image the tree is never made and built is not set, so later commands
    // return at once.
    if (!GlobalAssetManager.LoadImageCached("mui_monster_button_bar.sts", bar) || bar == nullptr)
        return;
    background = SkinColour("mui_editor_bg");
    foreground = SkinColour("mui_editor_fg");
    detail = SkinColour("mui_editor_detail");
    selection = SkinColour("blue");

    const int w = BodyWidth;
    const int h = BodyHeight;
    statesHeight = (h - 100) / 2;
    settingsHeight = statesHeight;
    treePanel = new VornMainMUITreeControl();
    treePanel->Create(LeftAlignment, &GlobalAssetManager, 0, 0, static_cast<int>(0.6 * w), h, GetBodyPanel(), -1,
                      nullptr, 0);

    AddToEnd(treePanel, new VornBlobbyControl(WxCtoC(GetBackgroundColour())));
    listGroup = std::make_unique<StateListBoxCG>(this);
    std::string statesTitle = "States";
    statesSection = new MUITreeMonsterBox(&GlobalAssetManager, "States", bar, false, w - SectionInset, statesHeight,
                                          statesTitle, listGroup.get());
    AddToEnd(treePanel, statesSection);
    std::string settingsTitle = "Settings";
    settingsSection = new MUITreeMonsterBox(&GlobalAssetManager, "Settings", bar, false, w - SectionInset,
                                            settingsHeight, settingsTitle, listGroup.get());
    AddToEnd(treePanel, settingsSection);
    for (MUITreeMonsterBox* section : {statesSection, settingsSection})
    {
        section->GetMonsterBox()->Resizable(false);
        section->SetExpanded(true, true);
    }

    // The details box takes its parent window and offsets from this section, so the section joins
    // the tree before the box is created.
    detailsSection = new MUITreePopControl(&GlobalAssetManager, "Details");
    AddToEnd(treePanel, detailsSection);
    VornControlGroup* treeGroup = treePanel->GetTreeControlGroup();
    details = new DetailsWidget(WxCtoC(foreground), WxCtoC(background), treeGroup, &GlobalAssetManager);
    details->Create(detailsSection->GetXOffset(), detailsSection->GetYOffset(), w - SectionInset, detailsHeight,
                    detailsSection->GetDisplayWindow(), -1, treeGroup, 0);
    detailsSection->SetVornWindowPtr(details);
    detailsSection->SetExpanded(true, true);
    details->Show();
    AddToEnd(treePanel, new VornTerminatorControl());

    // The details box was created with this group, so registering here is what brings changes of
    // its title and description to OnUpdate.
    treeGroup->Register(static_cast<MessageReceiver*>(this));
    treePanel->RefreshTree();

    AddColumns();
    GetStatesTable()->AddButton(SkinImages("mui_minus_button.sts"), DeleteStateId, "Delete entry", listGroup.get());
    GetSettingsTable()->AddButton(SkinImages("mui_plus_button.sts"), AddSettingId, "Add New entry", listGroup.get());
    GetSettingsTable()->AddButton(SkinImages("mui_minus_button.sts"), DeleteSettingId, "Delete entry",
                                  listGroup.get());
    // Has to be set before FillLists: that ends in LayoutContents, which returns while built is
    // false and would leave the sliders without a place.
    built = true;
    FillLists();
    ShowSetting(-1);

    // The upper limit now follows the display instead of the fixed 1000 by 700: a display of 1920
    // by 1080 allows a body of 1860 by 1020.
    const wxSize display = wxGetDisplaySize();
    SetMaxBodySize(display.x - 60, display.y - 60);
    SetMinBodySize(650, 400);
    SetBodySize(BodyWidth, BodyHeight);
    LayoutContents();
}

void VornMUIStateEdit::AddColumns()
{
    const int w = BodyWidth;
    wxColour footer = SkinColour("mui_monoster_footer");
    const wxColour heading = SkinColour("mui_monoster_header");
    const wxFont headingFont = SkinFont("mui_monster_headingfont");
    for (VornMonsterBox* table : {GetStatesTable(), GetSettingsTable()})
    {
        table->SetColors(background, foreground, detail);
        table->SetSepColour(footer);
    }
    // The order of the columns is relied on elsewhere: in the settings table 0 is the number and 1
    // the title, which OnUpdate rewrites by that index.
    GetStatesTable()->AddColumn("Name", heading, headingFont, w, false);
    GetSettingsTable()->AddColumn("", foreground, headingFont, NumberColumnWidth, false);
    GetSettingsTable()->AddColumn("Name", heading, headingFont, w - NumberColumnWidth, false);
}

VornMainMUITreeControl* VornMUIStateEdit::GetSliderPanel() const
{
    return sliderList != nullptr ? sliderList->GetPanel() : nullptr;
}

const std::vector<MUITreeSlider*>& VornMUIStateEdit::GetSliders() const
{
    // The function returns a reference, so the empty answer has to outlive the call.
    static const std::vector<MUITreeSlider*> none;
    return sliderList != nullptr ? sliderList->GetRows() : none;
}

VornMonsterBox* VornMUIStateEdit::GetStatesTable() const
{
    return statesSection != nullptr ? statesSection->GetMonsterBox() : nullptr;
}

VornMonsterBox* VornMUIStateEdit::GetSettingsTable() const
{
    return settingsSection != nullptr ? settingsSection->GetMonsterBox() : nullptr;
}

// The row decides, not the id: FillLists resets only the row, so the id can still be that of an
// earlier selection.
VornStateEntry* VornMUIStateEdit::GetSelectedSetting() const
{
    return selectedSettingRow >= 0 ? FindSetting(selectedSettingId) : nullptr;
}

// Pads to two digits: 7 gives "07", 12 gives "12" and 100 stays "100".
std::string VornMUIStateEdit::NumberText(int id)
{
    return (id < 10 ? "0" : "") + std::to_string(id);
}

// Tables and row vectors are emptied together, because a row number is used as an index into both.
// The selected rows are reset too, as they would point into the old contents.
void VornMUIStateEdit::FillLists()
{
    GetStatesTable()->ClearAll();
    GetSettingsTable()->ClearAll();
    stateRowNames.clear();
    settingRowIds.clear();
    selectedStateRow = -1;
    selectedSettingRow = -1;
    for (const auto& entry : Settings())
        AppendSettingRow(*entry);
    for (const SceneState& state : globalCore->NamedSceneStates())
        AppendStateRow(state.name);
    BuildSliderPanel();
}

void VornMUIStateEdit::AppendStateRow(const std::string& name)
{
    VornMonsterBox* table = GetStatesTable();
    // Read before the entry is added, so it is the index the new row will have: with 3 rows
    // present it is 3, which is also where push_back puts the name.
    const int row = table->GetRowCount();
    table->AddEntry(0, name, foreground, false);
    PaintRow(table, row, background);
    stateRowNames.push_back(name);
}

void VornMUIStateEdit::AppendSettingRow(const VornStateEntry& entry)
{
    VornMonsterBox* table = GetSettingsTable();
    const int row = table->GetRowCount();
    table->AddEntry(0, entry.label, foreground, false);
    table->AddEntry(1, entry.title, foreground, false);
    PaintRow(table, row, background);
    settingRowIds.push_back(entry.id);
}

void VornMUIStateEdit::PaintRow(VornMonsterBox* table, int row, const wxColour& colour)
{
    for (int column = 0; column < table->GetColumnCount(); ++column)
        if (ColumnEntry* cell = table->GetRowColumnEntry(row, column))
            cell->SetBackground(colour);
    table->Refresh(false);
}

void VornMUIStateEdit::BuildSliderPanel()
{
    stateCountAtBuild = globalCore->SceneStateCount();
    std::vector<SceneState> states;
    // The weights come from the core, not from the sliders, so this must run after the core's list
    // has been changed. Each state is given the same count, the one taken just above.
    for (const SceneState& state : globalCore->NamedSceneStates())
        states.push_back(SceneState{state.name, stateCountAtBuild, state.weight});
    if (sliderList == nullptr)
        sliderList = std::make_unique<StateSliderList>(GetBodyPanel());
    sliderList->SetStates(std::move(states));
    LayoutContents();
}

// Shares the height among the expanded sections; a collapsed one keeps its last height for when it
// opens again. With a body of 1000 by 700 and all three open, share is (700 - 120) / 3 = 193, half
// is 500 and the tables are 385 wide. With two open, share is 290. The minimum heights win over a
// smaller share, so in a low body the sections can need more room than there is.
void VornMUIStateEdit::LayoutContents()
{
    if (!built)
        return;
    const wxSize body = GetBodyPanel()->GetClientSize();
    const int w = body.x;
    const int h = body.y;
    const int expanded = static_cast<int>(detailsSection->GetExpanded()) +
                         static_cast<int>(statesSection->GetExpanded()) +
                         static_cast<int>(settingsSection->GetExpanded());
    // Also guards the division: with no section open there is nothing to share.
    if (expanded > 0)
    {
        const int share = (h - SectionRoom) / expanded;
        if (detailsSection->GetExpanded())
            detailsHeight = share;
        if (statesSection->GetExpanded())
            statesHeight = share;
        if (settingsSection->GetExpanded())
            settingsHeight = share;
    }
    statesHeight = std::max(statesHeight, MinTableHeight);
    settingsHeight = std::max(settingsHeight, MinTableHeight);
    detailsHeight = std::max(detailsHeight, MinDetailsHeight);

    const int half = static_cast<int>(0.5 * w);
    GetStatesTable()->SetSize(half - 115, statesHeight);
    GetSettingsTable()->SetSize(half - 115, settingsHeight);
    details->SetSize(half - 125, detailsHeight);
    treePanel->SetTreeSize(half, h);

    if (sliderList == nullptr)
        return;
    const int e = static_cast<int>(0.55 * w);
    sliderList->Place(half, e, h, static_cast<int>(0.4 * e));
}

void VornMUIStateEdit::OnToolCommand(int id)
{
    if (id == ApplyId)
        ApplySliders();
}

void VornMUIStateEdit::OnMenuCommand(int id)
{
    switch (id)
    {
    case DefineBaseMenu:
        DefineBaseState();
        break;
    case AddStateMenu:
        AddNamedState();
        break;
    case RevertMenu:
        RevertToBaseState();
        break;
    default:
        break;
    }
}

void VornMUIStateEdit::ApplySliders()
{
    if (!built)
        return;
    // States() covers the states scrolled out of view as well, so the core gets a weight for each
    // named state, not only for those with a slider on screen.
    globalCore->SetSceneStateValues(sliderList->States());
}

void VornMUIStateEdit::DefineBaseState()
{
    if (!built)
        return;
    for (ParamObj* object : WorldParamObjs())
        object->DefineBaseState();
    globalCore->SetModified(true);
    // The world as it now stands is the new base, so the sliders start again from 0.
    sliderList->SetEveryWeight(0.0);
}

// typed is filled even when the dialog is cancelled, so callers must go by the return value. The
// text is read before Destroy, after which the dialog may not be used.
bool VornMUIStateEdit::AskName(const std::string& shown, std::string& typed)
{
    auto* dialog = new VornTextEntryDialog(this, "Name", "Enter State Name");
    // Enter takes the name, Escape cancels.
    dialog->defaultIndex = 0;
    dialog->cancelIndex = VornMessageDialog::CancelIndex;
    dialog->SetText(shown);
    const bool confirmed = dialog->ShowModal() == wxID_OK;
    typed = dialog->GetText();
    dialog->Destroy();
    return confirmed;
}

// An empty result means the name was refused and the user has been told. The clash test uses the
// cut name, so two long names that differ only past the limit count as the same. A rename passes
// the old name as except, so that a state does not clash with itself. Spaces around a name are
// kept; only a name of nothing but spaces and tabs is refused.
std::string VornMUIStateEdit::AcceptedName(const std::string& typed, const std::string& except) const
{
    if (typed.find_first_not_of(" \t") == std::string::npos)
    {
        WarningMessage(StateSystem, "A state needs a name.");
        return std::string();
    }
    std::string name = CutName(typed);
    if (name != except && HasState(name))
    {
        WarningMessage(StateSystem, "A state named \"" + name + "\" already exists.");
        return std::string();
    }
    return name;
}

void VornMUIStateEdit::AddNamedState()
{
    if (!built)
        return;
    const BusyScope busy;
    std::string typed;
    if (!AskName(std::string(), typed))
        return;
    const std::string name = AcceptedName(typed, std::string());
    if (name.empty())
        return;
    const std::vector<ParamObj*> objects = WorldParamObjs();
    // Counts the objects that already had a base state. DefineNamedState is called on each object
    // whatever the others return.
    std::size_t withBase = 0;
    for (ParamObj* object : objects)
        if (object->DefineNamedState(name) != 0)
            ++withBase;
    if (objects.empty())
        return;
    globalCore->SetModified(true);
    // With no base anywhere, this run has only set the base: the state gets no row and no slider,
    // though the world is marked as modified. With 9 of 12 objects having one, the user is warned
    // but the state is still added.
    if (withBase == 0)
    {
        WarningMessage(StateSystem,
                       "No nodes had a base state defined.\nThe base state has been defined as the current state");
        return;
    }
    if (withBase < objects.size())
        WarningMessage(StateSystem, "Some nodes had no base state defined.\nThe base state of those nodes has been "
                                    "defined as the current state");
    // The new state starts at weight 1 because the world shows it in full at this moment.
    // stateCountAtBuild still holds the count from the last rebuild; BuildSliderPanel takes it
    // afresh and must therefore come after the append.
    globalCore->AppendSceneState(SceneState{name, stateCountAtBuild, 1.0});
    AppendStateRow(name);
    BuildSliderPanel();
}

void VornMUIStateEdit::RevertToBaseState()
{
    if (!built)
        return;
    const wxBusyCursor hourglass;
    // Works in two passes, so that the first Update already finds the base values in all the
    // objects that revert, not a mix of base and old ones.
    const std::vector<ParamObj*> objects = WorldParamObjs();
    for (ParamObj* object : objects)
        if (object->ObjectType() != SkipType)
            object->RevertToBaseState();
    FunContext* ctx = globalCore->BaseFunContext();
    // The flag is put back to its earlier value and not simply to 0, in case it was already set
    // when this was called.
    const std::int32_t reverting = ctx->revertingToBase;
    ctx->revertingToBase = 1;
    // Only objects that depend on nothing are updated directly here.
    for (ParamObj* object : objects)
        if (object->ObjectType() != SkipType && object->DependsOn().empty())
            object->Update(-1, ctx);
    ctx->revertingToBase = reverting;
    const TList<RenderObject*>& scene = globalCore->SceneObjects();
    for (int i = 0; RenderObject* object = scene.GetAt(i); ++i)
        object->UpdateForCamera(globalCore->GetCurrentCamera(), ctx);
    // The weights are held in the core and in the slider list, so both are zeroed; otherwise the
    // next rebuild would bring the old weights back.
    globalCore->ZeroSceneStateWeights();
    globalCore->SetModified(true);
    sliderList->SetEveryWeight(0.0);
}

void VornMUIStateEdit::DeleteSelectedState()
{
    if (!built || selectedStateRow < 0 || selectedStateRow >= static_cast<int>(stateRowNames.size()))
        return;
    // A copy, because the string in the vector is erased below while the name is needed by the
    // objects and the core.
    const std::string name = stateRowNames[static_cast<std::size_t>(selectedStateRow)];
    for (ParamObj* object : WorldParamObjs())
        object->DeleteMorphState(name);
    globalCore->RemoveSceneState(name);
    GetStatesTable()->DeleteRow(selectedStateRow);
    stateRowNames.erase(stateRowNames.begin() + selectedStateRow);
    // The row below moves up into this index, so keeping it would make a second delete remove a
    // state nobody chose.
    selectedStateRow = -1;
    globalCore->SetModified(true);
    BuildSliderPanel();
}

void VornMUIStateEdit::RenameState(int row)
{
    if (!built || row < 0 || row >= static_cast<int>(stateRowNames.size()))
        return;
    const std::string old = stateRowNames[static_cast<std::size_t>(row)];
    std::string typed;
    if (!AskName(old, typed) || typed == old)
        return;
    const std::string name = AcceptedName(typed, old);
    // A typed name that differs from the old one only past the length limit is cut to the same
    // name, and nothing is changed.
    if (name.empty() || name == old)
        return;
    // The name is the only link between the objects' morph states, the core's list and the saved
    // settings, so all three are renamed together. A setting left with the old name would no
    // longer find its slider in ShowSetting.
    for (ParamObj* object : WorldParamObjs())
        object->UpdateNameOfMorphState(old, name);
    globalCore->RenameSceneState(old, name);
    for (const auto& entry : Settings())
        entry->RenameState(old, name);
    globalCore->SetModified(true);
    BuildSliderPanel();
    SetFocus();
    stateRowNames[static_cast<std::size_t>(row)] = name;
    if (auto* cell = dynamic_cast<StaticTextColumnEntry*>(GetStatesTable()->GetRowColumnEntry(row, 0)))
        cell->SetText(name);
}

// Does nothing while the world has no named states, as a setting holds weights for them.
void VornMUIStateEdit::AddSetting()
{
    if (!built || globalCore->SceneStateCount() == 0)
        return;
    ApplicationData& data = GetVornApp()->GetApplicationData();
    auto entry = std::make_unique<VornStateEntry>();
    entry->id = data.TakeSceneStateId();
    entry->label = NumberText(entry->id);
    // entry is null after the move below, but the object it owned stays where it is, so this
    // reference remains valid for AppendSettingRow.
    const VornStateEntry& added = *entry;
    data.SceneStates().push_back(std::move(entry));
    AppendSettingRow(added);
    globalCore->SetModified(true);
    LayoutContents();
}

void VornMUIStateEdit::DeleteSelectedSetting()
{
    if (!built || selectedSettingRow < 0 || selectedSettingRow >= static_cast<int>(settingRowIds.size()))
        return;
    // Taken before the row goes, since the id is what finds the entry in the application's list.
    const int id = settingRowIds[static_cast<std::size_t>(selectedSettingRow)];
    GetSettingsTable()->DeleteRow(selectedSettingRow);
    settingRowIds.erase(settingRowIds.begin() + selectedSettingRow);
    LayoutContents();
    auto& settings = Settings();
    settings.erase(std::remove_if(settings.begin(), settings.end(), [id](const auto& entry) { return entry->id == id; }),
                   settings.end());
    selectedSettingRow = -1;
    // Cleared together with the row, and then the details are emptied, so that typing there cannot
    // reach the erased entry.
    selectedSettingId = -1;
    globalCore->SetModified(true);
    ShowSetting(-1);
}

void VornMUIStateEdit::SelectStateRow(int row)
{
    VornMonsterBox* table = GetStatesTable();
    if (table == nullptr || row < 0 || row >= table->GetRowCount() || row == selectedStateRow)
        return;
    if (selectedStateRow >= 0)
        PaintRow(table, selectedStateRow, background);
    PaintRow(table, row, selection);
    selectedStateRow = row;
}

// Selecting a setting also loads its weights into the sliders. Choosing the selected row again
// returns early, so sliders moved since then are not set back.
void VornMUIStateEdit::SelectSettingRow(int row)
{
    VornMonsterBox* table = GetSettingsTable();
    if (table == nullptr || row < 0 || row >= table->GetRowCount() || row == selectedSettingRow)
        return;
    if (selectedSettingRow >= 0)
        PaintRow(table, selectedSettingRow, background);
    PaintRow(table, row, selection);
    selectedSettingRow = row;
    selectedSettingId = settingRowIds[static_cast<std::size_t>(row)];
    ShowSetting(selectedSettingId);
}

void VornMUIStateEdit::StepSelection(const VornMonsterBox* table, int step)
{
    if (table == nullptr)
        return;
    const int rows = table->GetRowCount();
    if (rows == 0)
        return;
    // With 4 rows, a step of 1 from row 3 gives 4 and wraps to 0; a step of -1 from row 0 gives -1
    // and wraps to 3. With no selection current is -1, so stepping down takes the first row and
    // stepping up, at -2, the last.
    const auto wrapped = [rows, step](int current) {
        const int next = current + step;
        return next < 0 ? rows - 1 : next >= rows ? 0 : next;
    };
    if (table == GetStatesTable())
        SelectStateRow(wrapped(selectedStateRow));
    else if (table == GetSettingsTable())
        SelectSettingRow(wrapped(selectedSettingRow));
}

// A row outside the table leaves the selection as it is, but the section still opens.
void VornMUIStateEdit::OpenSettingDetails(int row)
{
    SelectSettingRow(row);
    detailsSection->SetExpanded(true, true);
}

// An unknown id shows the placeholder text and locks both fields, so that the placeholder cannot
// be edited into a setting.
void VornMUIStateEdit::ShowSetting(int id)
{
    VornEdit* title = details->GetTitleEdit();
    VornMultiEdit* description = details->GetDescriptionEdit();
    const VornStateEntry* entry = FindSetting(id);
    if (entry == nullptr)
    {
        title->SetText(NoSetting, false);
        description->SetText(NoSetting, false);
        title->SetEditable(false);
        description->SetEditable(false);
        return;
    }
    title->SetText(entry->title, false);
    description->SetText(entry->description, false);
    title->SetEditable(true);
    description->SetEditable(true);
    // States the setting lacks keep the weight their slider shows now.
    const std::vector<SceneState>& states = sliderList->States();
    // Matched by name, since a setting may hold its values in another order than the core; the
    // first value with the name counts. This moves only the sliders, and the world stays as it is
    // until ApplySliders.
    for (std::size_t i = 0; i < states.size(); ++i)
        for (const SceneState& saved : entry->values)
            if (saved.name == states[i].name)
            {
                sliderList->SetWeight(i, saved.weight);
                break;
            }
}

// Only text changes are handled here; other messages go to the base class. A text change with no
// setting selected is dropped, and the sender tells whether the title or the description was
// edited.
void VornMUIStateEdit::OnUpdate(unsigned id, VornControl* source, VornControlHint* hint)
{
    if (!built || dynamic_cast<StringValChanged*>(hint) == nullptr)
    {
        VornMUIBaseEditPanel::OnUpdate(id, source, hint);
        return;
    }
    VornStateEntry* entry = GetSelectedSetting();
    if (entry == nullptr)
        return;
    if (source == details->GetTitleEdit())
    {
        entry->title = EditText(details->GetTitleEdit());
        // The title is also shown in the settings table, so its cell is rewritten along with the
        // entry.
        ColumnEntry* cell = GetSettingsTable()->GetRowColumnEntry(selectedSettingRow, 1);
        if (auto* title = dynamic_cast<StaticTextColumnEntry*>(cell))
            title->SetText(entry->title);
        globalCore->SetModified(true);
    }
    else if (source == details->GetDescriptionEdit())
    {
        entry->description = EditText(details->GetDescriptionEdit());
        globalCore->SetModified(true);
    }
}
