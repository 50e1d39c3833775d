/*
 * Translates reports from the state editor's two tables and its buttons into calls on the editor.
 * Presses select rows and releases run buttons, so each handler passes over what belongs to the
 * other. FindCell tells which table a control sits in, and the handlers choose the action from
 * that.
 */
#include "sceneeditors/StateListBoxCG.h"

#include "VornUI/VornMonsterBox.h"
#include "sceneeditors/VornMUIStateEdit.h"

namespace
{
// The casts wrap to the two largest unsigned values.
constexpr unsigned NextStateRow = static_cast<unsigned>(-1);
constexpr unsigned PreviousStateRow = static_cast<unsigned>(-2);

// The editor's own buttons and the section rows report under these.
bool IsButtonId(unsigned id)
{
    return id >= 100 && id <= VornMUIStateEdit::ApplyId;
}
} // namespace

StateListBoxCG::~StateListBoxCG() = default;

void StateListBoxCG::ControlSelected(unsigned id, VornControl* control)
{
    // A button's press is dropped here because its action waits for the release in
    // ControlUnSelected.
    if (editor == nullptr || IsButtonId(id))
        return;
    if (id == NextStateRow || id == PreviousStateRow)
    {
        // For a row step the control is taken as the table itself, not as a cell; the cast gives
        // null for anything else.
        editor->StepSelection(dynamic_cast<const VornMonsterBox*>(control), id == NextStateRow ? 1 : -1);
        return;
    }
    bool inStates = false;
    int row = -1;
    int column = -1;
    if (!FindCell(control, inStates, row, column))
        return;
    if (!inStates)
        editor->SelectSettingRow(row);
    else if (column == 0)
        editor->SelectStateRow(row);
}

void StateListBoxCG::ControlUnSelected(unsigned id, VornControl*)
{
    if (editor == nullptr)
        return;
    switch (id)
    {
    case VornMUIStateEdit::DeleteStateId:
        editor->DeleteSelectedState();
        break;
    case VornMUIStateEdit::AddSettingId:
        editor->AddSetting();
        break;
    case VornMUIStateEdit::DeleteSettingId:
        editor->DeleteSelectedSetting();
        break;
    default:
        break;
    }
}

void StateListBoxCG::ControlDoubleClick(unsigned id, VornControl* control)
{
    if (editor == nullptr || IsButtonId(id))
        return;
    bool inStates = false;
    int row = -1;
    int column = -1;
    if (!FindCell(control, inStates, row, column))
        return;
    if (inStates)
        editor->RenameState(row);
    else
        editor->OpenSettingDetails(row);
}

bool StateListBoxCG::FindCell(VornControl* control, bool& inStates, int& row, int& column) const
{
    if (control == nullptr)
        return false;
    for (VornMonsterBox* table : {editor->GetStatesTable(), editor->GetSettingsTable()})
    {
        if (table == nullptr)
            continue;
        table->FindRowColumn(control, row, column);
        // The first table that knows the control wins, with the states table asked first. When
        // neither does, the caller must not use row and column.
        if (row >= 0)
        {
            inStates = table == editor->GetStatesTable();
            return true;
        }
    }
    return false;
}
