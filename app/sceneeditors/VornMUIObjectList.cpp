/*
 * Fills and drives a table with one row for each listed world object, and turns clicks and keys on
 * it into changes of the world or of the edit-mode selection. Create makes the control group, then
 * the contents; after that, objects come through AddObject and go through DropObject, each with
 * its row and its listener together. A row's line data ties it to its object and rows are found by
 * that pointer, so no row number is kept between calls. Entry points that add, drop or move rows
 * check built, which holds from the end of BuildContents until Teardown.
 */
#include "sceneeditors/VornMUIObjectList.h"

#include <algorithm>
#include <cctype>

#include <wx/font.h>
#include <wx/utils.h>

#include "VornCore/Core.h"
#include "VornCore/Light.h"
#include "VornCore/Object.h"
#include "VornCore/POcean.h"
#include "VornCore/ParamObj.h"
#include "VornCore/RenderObject.h"
#include "VornOhNo/UIDialogInfo.h"
#include "VornOhNo/UIServices.h"
#include "VornUI/AssetManager.h"
#include "VornUI/CheckBoxColumnEntry.h"
#include "VornUI/ColumnEntry.h"
#include "VornUI/VORNIMAGETYPE.h"
#include "VornUI/VornButton.h"
#include "VornUI/VornMonsterBox.h"
#include "VornUI/VornwxBitmapCache.h"
#include "edit/editors/VornMUIEditorLinks.h"
#include "edit/panels/VornMUIHQ.h"
#include "sceneeditors/OListControlGroup.h"
#include "sceneeditors/ObjectListCallBack.h"
#include "services/App.h"
#include "services/GlobalAssets.h"

namespace
{
constexpr int MinBodyWidth = 480;
constexpr int MinBodyHeight = 150;
constexpr int ObjectListMaxWidth = 1000;
constexpr int ObjectListMaxHeight = 700;
constexpr int TableX = 28;
constexpr int TableY = 10;
constexpr int TableWidthMargin = 40;
constexpr int BuildHeightMargin = 50;
constexpr int LayoutHeightMargin = 30;
// The columns share the body's width less this, in these parts of 394.
constexpr int ColumnsMargin = 86;
constexpr int ColumnParts = 394;
constexpr int ColumnShares[VornMUIObjectList::ColumnCount] = {23, 20, 124, 110, 60, 60};

// Never listed, selected or updated.
constexpr int UnlistedType = 5;
constexpr int LightType = 4;

// The planet body, the two lights of the default world and the sun: the
// world cannot do without them.
bool CannotDelete(unsigned id)
{
    return id == 0x20003 || id == 0x20004 || id == 0x20005 || id == 0x20015;
}

// Those and the ocean: a second of them has no meaning.
bool CannotDuplicate(unsigned id)
{
    return CannotDelete(id) || id == POcean::ID;
}

// Lower-cases the name byte by byte, so "Sun" and "sun" share one key. FillTable and InsertRow
// must order by the same key, or new rows would land in the wrong place.
std::string SortKey(const Plugged& object)
{
    std::string key = object.Name();
    // tolower is undefined for most negative values, and a byte above 127 may be a negative char,
    // hence the step through unsigned char.
    for (char& c : key)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return key;
}

const VornwxBitmapCache* Images(const char* name, const VornwxBitmapCache* fallback)
{
    const VornwxBitmapCache* images = SkinImages(name);
    return images != nullptr ? images : fallback;
}

// Cast and receive cells of an object: (shown on, enabled) each.
struct ShadowCells
{
    bool castOn = false;
    bool castEnabled = false;
    bool receiveOn = false;
    bool receiveEnabled = false;
};

// Render objects get both cells. A light gets only the cast cell, and only when its type is
// LightType and it can cast shadows; anything else keeps two cells that are off and disabled.
ShadowCells ShadowCellsOf(const ParamObj& object)
{
    ShadowCells cells;
    if (const auto* render = dynamic_cast<const RenderObject*>(&object))
    {
        cells.castOn = render->CastsShadows();
        cells.receiveOn = render->ReceivesShadows();
        cells.castEnabled = true;
        cells.receiveEnabled = true;
    }
    else if (const auto* light = dynamic_cast<const Light*>(&object);
             light != nullptr && static_cast<int>(object.ObjectType()) == LightType && light->CanCastShadows())
    {
        cells.castOn = light->GetShadows() != 0;
        cells.castEnabled = true;
    }
    return cells;
}

// The switches are saved with the planet: a change is a change of its file.
template <class Set>
void Switch(bool now, bool on, Set set)
{
    // A click that changes nothing must not mark the planet as modified. This also keeps finer
    // values: a light whose shadow setting is 2 already counts as on and is not overwritten with
    // 1.
    if (now == on)
        return;
    set(on);
    if (globalCore != nullptr)
        globalCore->SetModified(true);
}
} // namespace

VornMUIObjectList::VornMUIObjectList() : bell([] { wxBell(); }) {}

VornMUIObjectList::~VornMUIObjectList()
{
    // Each listener holds a pointer to this list, so they go first, while the list can still take
    // a call from one.
    listeners.clear();
    // The cells report to the group, which goes with this object before the
    // frame's children would.
    if (table != nullptr)
        table->Destroy();
    table = nullptr;
}

bool VornMUIObjectList::Create(wxWindow* parent, int id, const wxString& title, const wxString& iconImage,
                               bool toolBarOnTop, const wxPoint& position)
{
    group = std::make_unique<OListControlGroup>(this);
    if (!VornMUIBaseEditPanel::Create(parent, id, title, iconImage, toolBarOnTop, position))
        return false;
    BuildContents();
    return true;
}

const VornwxBitmapCache* VornMUIObjectList::GetStowImages()
{
    return SkinImages("mui_edtstow_objlist.sts");
}

void VornMUIObjectList::BuildContents()
{
    const wxBitmap* buttonBar = nullptr;
    // Without the button bar image no table is made: table stays null and built false, and the row
    // functions answer as for an empty list. Create still returns true.
    if (!GlobalAssetManager.LoadImageCached("mui_monster_button_bar.sts", buttonBar) || buttonBar == nullptr)
        return;
    background = SkinColour("mui_editor_bg");
    foreground = SkinColour("mui_editor_fg");
    line = SkinColour("mui_editor_line");
    detail = SkinColour("mui_editor_detail");
    selection = SkinColour("mui_table_selected");
    SetMinBodySize(MinBodyWidth, MinBodyHeight);
    SetMaxBodySize(ObjectListMaxWidth, ObjectListMaxHeight);
    SetBodySize(BodyWidth, BodyHeight);

    std::string name = "Objects";
    table = new VornMonsterBox(buttonBar, TableX, TableY, BodyWidth - TableWidthMargin,
                               BodyHeight - BuildHeightMargin, name, GetBodyPanel(), TableId, group.get(),
                               VornMonsterBox::PlainFrameStyle);
    table->Resizable(false);
    table->SetColors(background, foreground, detail);
    wxColour footer = SkinColour("mui_monoster_footer");
    table->SetSepColour(footer);
    LoadImages();
    AddColumns(BodyWidth);
    FillTable();
    table->AddButton(SkinImages("mui_minus_button.sts"), DeleteId, GlobalAssetManager.GetMessage("Delete object"),
                     group.get());
    table->AddButton(SkinImages("mui_renderque_batchrender.sts"), DuplicateId,
                     GlobalAssetManager.GetMessage("Duplicate entry"), group.get());
    // Set before SelectObject, which ignores calls while built is false. With no current object
    // RowOf gives -1 and nothing is highlighted.
    built = true;
    Relayout();
    SelectObject(GlobalAppState.currentObject);
}

// A skin without the eye images still shows visibility, with the x-marks.
void VornMUIObjectList::LoadImages()
{
    // markOff comes first because the others fall back on it, directly or through eyeOff. With no
    // eye image at all, eyeOff is markOff and eyeOn is markOn; with only the plain eye, eyeOn is
    // that same eye.
    markOff = SkinImages("mui_xmark_off.sts");
    markOn = Images("mui_xmark_on.sts", markOff);
    eyeOff = Images("mui_visible_eye.sts", markOff);
    eyeOn = Images("mui_visible_eye_on.sts", eyeOff == markOff ? markOn : eyeOff);
}

// The columns must be added in the order of the Column enum, since cells are later reached by
// those numbers.
void VornMUIObjectList::AddColumns(int bodyWidth)
{
    const int e = bodyWidth - ColumnsMargin;
    int widths[ColumnCount];
    // Multiplying before dividing keeps the loss below one pixel. At a body width of 500, e is 414
    // and the name column gets 414 * 124 / 394 = 130.
    for (int column = 0; column < ColumnCount; ++column)
        widths[column] = e * ColumnShares[column] / ColumnParts;
    const wxColour heading = SkinColour("mui_monoster_header");
    const wxFont font = SkinFont("mui_monster_headingfont");

    const wxBitmap* eyeHeading = nullptr;
    if (const VornwxBitmapCache* eyes = SkinImages("mui_visible_eye.sts"))
        eyes->GetImage(VORNIMAGE_ON, eyeHeading);
    // With no bitmap, or one the table refuses, an empty text heading takes its place, so that
    // VisibleColumn stays the first column and the others keep their numbers.
    if (eyeHeading == nullptr || !table->AddColumn(eyeHeading, widths[VisibleColumn], true))
        table->AddColumn("", heading, font, widths[VisibleColumn], true);
    table->AddColumn("", line, font, widths[BlankColumn], false);
    table->AddColumn("Name", heading, font, widths[NameColumn], false);
    table->AddColumn("Type", heading, font, widths[TypeColumn], false);
    table->AddColumn("Cast", heading, font, widths[CastColumn], true);
    table->AddColumn("Receive", heading, font, widths[ReceiveColumn], true);
}

// The world's placed objects (render objects, lights, satellites and the
// like) in the world's order, then stably by name, so equal names keep
// that order.
void VornMUIObjectList::FillTable()
{
    if (globalCore == nullptr)
        return;
    std::vector<ParamObj*> objects;
    const TList<Plugged*>& world = globalCore->WorldObjects();
    for (int i = 0; i < world.Count(); ++i)
        if (auto* object = dynamic_cast<Object*>(world.GetAt(i)))
            objects.push_back(object);
    std::stable_sort(objects.begin(), objects.end(),
                     [](const ParamObj* a, const ParamObj* b) { return SortKey(*a) < SortKey(*b); });
    // Already in order: each row goes at the end.
    for (ParamObj* object : objects)
        if (static_cast<int>(object->ObjectType()) != UnlistedType)
        {
            // InsertRowAt makes no listener, so the insertions here and in AddObject are paired
            // with AddListener. ObjectRenamed inserts without one because the object keeps the
            // listener it has.
            InsertRowAt(GetRowCount(), object);
            AddListener(object);
        }
}

// Passes every row whose key is not greater than the new one, so an object goes after those of
// equal name. With "Ocean" and "Sun" listed, "Planet" passes row 0, stops at "Sun" and becomes row
// 1. The rows must already be in order.
void VornMUIObjectList::InsertRow(ParamObj* object)
{
    const std::string key = SortKey(*object);
    const int rows = GetRowCount();
    int row = 0;
    while (row < rows && !(key < SortKey(*RowObject(row))))
        ++row;
    InsertRowAt(row, object);
}

// Makes the cells in their unhighlighted look, so a caller that wants the row highlighted has to
// do that afterwards. A row equal to the row count appends.
void VornMUIObjectList::InsertRowAt(int row, ParamObj* object)
{
    table->InsertLineData(row, object);
    const auto* render = dynamic_cast<const RenderObject*>(object);
    table->InsertEntry(row, VisibleColumn, eyeOff, render == nullptr || render->IsVisible());
    table->InsertEntry(row, BlankColumn, "", line, false);
    table->InsertEntry(row, NameColumn, object->Name(), foreground, false);
    table->InsertEntry(row, TypeColumn, object->TypeName(), foreground, false);
    const ShadowCells shadows = ShadowCellsOf(*object);
    table->InsertEntry(row, CastColumn, markOff, shadows.castOn);
    table->InsertEntry(row, ReceiveColumn, markOff, shadows.receiveOn);
    for (int column = 0; column < ColumnCount; ++column)
        if (ColumnEntry* cell = table->GetRowColumnEntry(row, column))
            cell->backgroundColour = background;
    // Objects without a visibility of their own are always seen.
    if (ColumnEntry* cell = table->GetRowColumnEntry(row, VisibleColumn); cell != nullptr && render == nullptr)
        cell->SetEnabled(false);
    if (ColumnEntry* cell = table->GetRowColumnEntry(row, CastColumn))
        cell->SetEnabled(shadows.castEnabled);
    if (ColumnEntry* cell = table->GetRowColumnEntry(row, ReceiveColumn))
        cell->SetEnabled(shadows.receiveEnabled);
}

void VornMUIObjectList::AddListener(ParamObj* object)
{
    listeners.push_back(std::make_unique<ObjectListCallBack>(this, object));
}

void VornMUIObjectList::Relayout()
{
    if (table == nullptr)
        return;
    const wxSize size = table->GetSize();
    table->SetSize(size.x, size.y);
}

void VornMUIObjectList::LayoutContents()
{
    if (!built)
        return;
    const wxSize body = GetBodyPanel()->GetClientSize();
    // A body of 500 by 400 gives a table of 460 by 370.
    table->SetSize(body.x - TableWidthMargin, body.y - LayoutHeightMargin);
}

void VornMUIObjectList::Teardown()
{
    // The table itself stays until the destructor, but without rows. The listeners go before the
    // rows, so that no object reports to a list being emptied, and highlighted must not outlast
    // its object.
    listeners.clear();
    highlighted = nullptr;
    built = false;
    if (table != nullptr)
        table->ClearAll();
}

int VornMUIObjectList::GetRowCount() const
{
    return table != nullptr ? table->GetRowCount() : 0;
}

ParamObj* VornMUIObjectList::RowObject(int row) const
{
    return table != nullptr ? static_cast<ParamObj*>(table->GetLineData(row)) : nullptr;
}

int VornMUIObjectList::RowOf(const Plugged* object) const
{
    if (object == nullptr || table == nullptr)
        return -1;
    // Compares addresses only and never reads a name, so an object is found even when its name has
    // just changed.
    for (int row = 0; row < table->GetLineDataCount(); ++row)
        if (static_cast<const Plugged*>(RowObject(row)) == object)
            return row;
    return -1;
}

int VornMUIObjectList::GetCurrentRow() const
{
    return RowOf(highlighted);
}

ObjectListCallBack* VornMUIObjectList::FindListener(const Plugged* object) const
{
    for (const auto& listener : listeners)
        if (static_cast<const Plugged*>(listener->GetObject()) == object)
            return listener.get();
    return nullptr;
}

void VornMUIObjectList::AddObject(Plugged* object)
{
    auto* listed = dynamic_cast<ParamObj*>(object);
    if (!built || listed == nullptr || static_cast<int>(listed->ObjectType()) == UnlistedType || RowOf(listed) >= 0)
        return;
    InsertRow(listed);
    AddListener(listed);
    Relayout();
    SelectObject(GlobalAppState.currentObject);
}

void VornMUIObjectList::RemoveObject(Plugged* object)
{
    if (built)
        DropObject(object);
}

// An object without a row still loses its listener, and highlighted is cleared so that it does not
// keep pointing to an object that is gone.
void VornMUIObjectList::DropObject(const Plugged* object)
{
    const int row = RowOf(object);
    if (row >= 0)
    {
        table->DeleteRow(row);
        Relayout();
    }
    if (highlighted == object)
        highlighted = nullptr;
    // The pointer is captured by value because the listener it may have come from is destroyed by
    // this erase.
    listeners.erase(std::remove_if(listeners.begin(), listeners.end(),
                                   [object](const auto& listener) {
                                       return static_cast<const Plugged*>(listener->GetObject()) == object;
                                   }),
                    listeners.end());
}

// The listener passed in is destroyed before this returns, so it must not touch its own members
// after the call.
void VornMUIObjectList::ObjectGoing(ObjectListCallBack* listener)
{
    if (built && listener != nullptr)
        DropObject(listener->GetObject());
}

void VornMUIObjectList::ObjectRenamed(ParamObj* object)
{
    const int row = RowOf(object);
    if (!built || row < 0)
        return;
    const bool wasCurrent = highlighted == object;
    // The old row goes first: the object already has its new name, and InsertRow needs the
    // remaining rows in order. DropObject would not do here, since it also destroys the object's
    // listener and forgets the highlight.
    table->DeleteRow(row);
    InsertRow(object);
    Relayout();
    if (wasCurrent)
        ShowHighlight(RowOf(object), true);
    if (VornMUIHQ* manager = editorlinks::EditModeManager())
        manager->SetMessageText(object->Name());
}

void VornMUIObjectList::SelectObject(Plugged* object)
{
    const int row = RowOf(object);
    if (built && row >= 0)
        Highlight(row);
}

void VornMUIObjectList::Highlight(int row)
{
    // The old row is found through highlighted, so it has to be cleared before highlighted moves
    // on to the new object.
    const int current = GetCurrentRow();
    if (current >= 0 && current != row)
        ShowHighlight(current, false);
    ShowHighlight(row, true);
    highlighted = RowObject(row);
    table->Refresh(false);
}

// Changes only the look of one row; which object counts as highlighted is kept by the callers. A
// row outside the table, such as -1, is ignored.
void VornMUIObjectList::ShowHighlight(int row, bool on)
{
    if (row < 0 || row >= GetRowCount())
        return;
    const wxColour& colour = on ? selection : background;
    const auto setImages = [this, row](int column, const VornwxBitmapCache* images) {
        if (auto* toggle = dynamic_cast<CheckBoxColumnEntry*>(table->GetRowColumnEntry(row, column)))
            toggle->SetImages(images);
    };
    setImages(VisibleColumn, on ? eyeOn : eyeOff);
    setImages(CastColumn, on ? markOn : markOff);
    setImages(ReceiveColumn, on ? markOn : markOff);
    for (int column = 0; column < ColumnCount; ++column)
        if (ColumnEntry* cell = table->GetRowColumnEntry(row, column))
            cell->SetBackground(colour);
}

void VornMUIObjectList::HighlightNextRow()
{
    const int rows = GetRowCount();
    if (!built || rows == 0)
        return;
    const int current = GetCurrentRow();
    // With 3 rows, row 1 goes to 2 and row 2 back to 0. Without a highlight current is -1, so the
    // first row is taken.
    Highlight(current + 1 < rows ? current + 1 : 0);
}

void VornMUIObjectList::HighlightPreviousRow()
{
    const int rows = GetRowCount();
    if (!built || rows == 0)
        return;
    const int current = GetCurrentRow();
    // From row 0, and also from -1 when nothing is highlighted, the last row is taken.
    Highlight(current > 0 ? current - 1 : rows - 1);
}

void VornMUIObjectList::OnCellAction(int row, int column, VornControl* cell)
{
    ParamObj* object = RowObject(row);
    if (!built || object == nullptr)
        return;
    const auto* toggle = dynamic_cast<VornButton*>(cell);
    // The button's state is taken as the wanted value. A cell that is no button counts as off,
    // which matters only in the toggle columns.
    const bool on = toggle != nullptr && toggle->GetOn();
    auto* render = dynamic_cast<RenderObject*>(object);
    switch (column)
    {
    case VisibleColumn:
        if (render != nullptr)
            Switch(render->IsVisible(), on, [render](bool v) { render->SetVisible(v); });
        break;
    case NameColumn:
    case TypeColumn:
    {
        Highlight(row);
        // Both pointers are set before SelectionChanged, so whatever it looks up there is already
        // the new object.
        GlobalAppState.selectedObject = object;
        GlobalAppState.currentObject = object;
        if (VornMUIHQ* manager = editorlinks::EditModeManager())
            manager->SelectionChanged();
        break;
    }
    case CastColumn:
        // A light's shadow setting is a number, where anything but 0 counts as on; switching it on
        // stores 1.
        if (render != nullptr)
            Switch(render->CastsShadows(), on, [render](bool v) { render->SetCastsShadows(v); });
        else if (auto* light = dynamic_cast<Light*>(object))
            Switch(light->GetShadows() != 0, on, [light](bool v) { light->SetShadows(v ? 1 : 0); });
        break;
    case ReceiveColumn:
        if (render != nullptr)
            Switch(render->ReceivesShadows(), on, [render](bool v) { render->SetReceivesShadows(v); });
        break;
    default:
        break;
    }
}

void VornMUIObjectList::DeletePicked()
{
    // Acts on the edit mode's selection, not on the highlighted row; after Tab the two can differ.
    Plugged* picked = GlobalAppState.selectedObject;
    VornMUIHQ* manager = editorlinks::EditModeManager();
    if (!built || picked == nullptr || manager == nullptr)
        return;
    UIServices* ui = GetGlobalUIServices();
    const std::string name = picked->Name();
    if (CannotDelete(picked->ObjectID()))
    {
        if (ui != nullptr)
            ui->ShowDialog(UIDialogInfo::OkDialog("You cannot delete object \"" + name + "\"", "Error"), false, "");
        return;
    }
    // Only this answer stops the deletion; without UI services the question is not asked at all.
    constexpr int No = 1;
    if (ui != nullptr &&
        ui->ShowDialog(UIDialogInfo::YesNoDialog("About to delete object \"" + name + "\", are you sure?", "Warning"),
                       false, "") == No)
        return;
    manager->DeleteObjectRecorded(picked);
    // Cleared so that a second press finds nothing picked.
    GlobalAppState.selectedObject = nullptr;
}

void VornMUIObjectList::DuplicatePicked()
{
    Plugged* picked = GlobalAppState.selectedObject;
    VornMUIHQ* manager = editorlinks::EditModeManager();
    if (!built || picked == nullptr || manager == nullptr)
        return;
    if (CannotDuplicate(picked->ObjectID()))
    {
        if (bell)
            bell();
        return;
    }
    // No row is added here; the clone gets one when AddObject is called for it.
    manager->CloneObject(picked);
}

void VornMUIObjectList::OpenPickedEditor()
{
    VornMUIHQ* manager = editorlinks::EditModeManager();
    if (built && manager != nullptr && GlobalAppState.selectedObject != nullptr)
        manager->OpenEditorFor(GlobalAppState.selectedObject);
}
