/*
 * Turns events of the log table and its buttons into editor calls: presses change the selection,
 * releases run delete and duplicate.
 */
#include "log/LogListBoxCG.h"

#include "VornUI/VornMonsterBox.h"
#include "log/VornMUILogEdit.h"

namespace
{
// The table's own report of a press inside it, not of a cell.
constexpr unsigned TablePress = 101;
} // namespace

LogListBoxCG::~LogListBoxCG() = default;

void LogListBoxCG::ControlSelected(unsigned id, VornControl* control)
{
    switch (id)
    {
    case VornMonsterBox::NextRowId:
        editor->SelectNextRow();
        break;
    case VornMonsterBox::PreviousRowId:
        editor->SelectPreviousRow();
        break;
    case TablePress:
    case VornMUILogEdit::DeleteId:
    case VornMUILogEdit::DuplicateId:
        // Nothing to do on the press: the buttons act on release, and without these cases their
        // ids would fall into the cell lookup below.
        break;
    default:
    {
        VornMonsterBox* table = editor->GetTable();
        if (table == nullptr || control == nullptr)
            break;
        // Cells are found by the pressed control itself, not by its id. If row is still -1 after
        // the lookup, the selection does not change.
        int row = -1;
        int column = -1;
        table->FindRowColumn(control, row, column);
        if (row >= 0)
            editor->SelectRow(row, column);
        break;
    }
    }
}

void LogListBoxCG::ControlUnSelected(unsigned id, VornControl*)
{
    if (id == VornMUILogEdit::DeleteId)
        editor->DeleteEntry();
    else if (id == VornMUILogEdit::DuplicateId)
        editor->DuplicateEntry();
}
