/*
 * Offers the world's objects of chosen types in one table sorted by name. The caller names the
 * types with AddType, PrepareToShow then collects and lists the matching objects, and each row
 * carries its object as line data. A chosen row enables OK, and OnOk reads the object back from
 * that row into the selection.
 */
#include "graph/VornMUISelectionBox.h"

#include "graph/ListBoxControlGroup.h"

#include "VornCore/Core.h"
#include "VornCore/Plugged.h"
#include "VornUI/VornMonsterBox.h"
#include "VornUI/VornPushButton.h"
#include "VornUtil/NameHelpers.h"

#include <algorithm>
#include <string>

namespace
{
constexpr int SelectionTableX = 30;
constexpr int SelectionTableY = 70;
constexpr int SelectionSpareHeight = 120;
} // namespace

VornMUISelectionBox::VornMUISelectionBox(wxWindow* parent, int id, const wxPoint& position)
    : VornMUIBaseDialogEdit(parent, id, "Select Node", "mui_icon_graph_node.sts", position, wxSize(Width, Height))
{
    BuildContents();
    // OK stays off until ChooseRow accepts a row, in step with CanOk.
    if (GetOkButton() != nullptr)
        GetOkButton()->SetEnabled(false);
    CentreOnScreen();
}

VornMUISelectionBox::~VornMUISelectionBox() = default;

void VornMUISelectionBox::BuildContents()
{
    listGroup = std::make_unique<ListBoxControlGroup>(this);
    if (!look.Load())
        return;
    const wxSize client = GetClientSize();
    table = look.MakeTable(SelectionTableX, SelectionTableY, client.x - 40, client.y - SelectionSpareHeight, this,
                           listGroup.get(), "", client.x - 88);
    ResizeTable();
    chosenRow = -1;
}

void VornMUISelectionBox::ResizeTable()
{
    if (table == nullptr)
        return;
    const wxSize client = GetClientSize();
    table->SetSize(client.x - 45, client.y - SelectionSpareHeight);
    table->Refresh(false);
}

void VornMUISelectionBox::AddType(int type)
{
    types.push_back(type);
}

void VornMUISelectionBox::PrepareToShow()
{
    // Needs the accepted types to be in place already: with an empty types list no object passes
    // the filter and the table gets no rows.
    if (table == nullptr || globalCore == nullptr)
        return;
    struct Entry
    {
        std::string key;
        Plugged* object;
    };
    std::vector<Entry> sorted;
    const TList<Plugged*>& objects = globalCore->WorldObjects();
    for (int i = 0; i < objects.Count(); ++i)
    {
        Plugged* object = objects.GetAt(i);
        if (object == nullptr ||
            std::find(types.begin(), types.end(), static_cast<int>(object->ObjectType())) == types.end())
            continue;
        // The lower-case key serves only for sorting; the row shows the name in its own spelling.
        Entry entry{ToLower(object->Name()), object};
        // Equal names keep the order they were found in.
        const auto place = std::upper_bound(sorted.begin(), sorted.end(), entry,
                                            [](const Entry& a, const Entry& b) { return a.key < b.key; });
        // With the keys "marble" and "wood" present, a second "marble" goes to index 1, between
        // them.
        sorted.insert(place, std::move(entry));
    }
    for (const Entry& entry : sorted)
        look.AddRow(table, entry.object->Name(), entry.object);
    ResizeTable();
}

int VornMUISelectionBox::RowOf(VornControl* control) const
{
    return NodeTableLook::RowOf(table, control);
}

void VornMUISelectionBox::ChooseRow(int row)
{
    if (table == nullptr || row < 0 || row >= table->GetRowCount())
        return;
    // The mark moves from the old row to the new one, so chosenRow may change only afterwards.
    look.MoveMark(table, chosenRow, row);
    chosenRow = row;
    if (GetOkButton() != nullptr)
        GetOkButton()->SetEnabled(true);
}

void VornMUISelectionBox::ChooseAndClose(int row)
{
    if (table == nullptr || row < 0 || row >= table->GetRowCount())
        return;
    // The row was checked above, so this sets chosenRow before Answer and OnOk finds the
    // double-clicked object.
    ChooseRow(row);
    Answer(OkId);
}

void VornMUISelectionBox::OnOk()
{
    selection = nullptr;
    if (table != nullptr && chosenRow >= 0)
        selection = static_cast<Plugged*>(table->GetLineData(chosenRow));
}

void VornMUISelectionBox::OnCancel()
{
    // Clears the result even if a row is marked, so the caller cannot take a cancelled choice for
    // an answer.
    selection = nullptr;
}
