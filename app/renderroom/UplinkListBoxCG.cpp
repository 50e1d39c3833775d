/*
 * Turns the reports of the table's controls into calls on the editor. Row moves arrive as selected
 * reports and the buttons act on unselected ones. Other reports, on or off, go to CellAction, so a
 * toggled box reaches the editor in both directions.
 */
#include "renderroom/UplinkListBoxCG.h"

#include "VornUI/VornMonsterBox.h"
#include "renderroom/VornMUIUplinkEdit.h"

UplinkListBoxCG::~UplinkListBoxCG() = default;

void UplinkListBoxCG::ControlSelected(unsigned id, VornControl* control)
{
    if (editor == nullptr)
        return;
    if (id == VornMonsterBox::NextRowId)
        editor->SelectNextEntry();
    else if (id == VornMonsterBox::PreviousRowId)
        editor->SelectPreviousEntry();
    else
        CellAction(control);
}

void UplinkListBoxCG::ControlUnSelected(unsigned id, VornControl* control)
{
    if (editor == nullptr)
        return;
    switch (id)
    {
    case VornMUIUplinkEdit::DeleteId:
        editor->DeleteSelectedEntry();
        break;
    case VornMUIUplinkEdit::DuplicateId:
        editor->DuplicateSelectedEntry();
        break;
    case VornMUIUplinkEdit::JumpId:
        editor->JumpToSelectedEntry();
        break;
    // Named so that the room button does not fall through to the default and get looked up as a
    // cell.
    case VornMUIUplinkEdit::RoomButtonId:
        break;
    default:
        CellAction(control);
        break;
    }
}

void UplinkListBoxCG::CellAction(VornControl* control)
{
    VornMonsterBox* table = editor->GetTable();
    if (table == nullptr || control == nullptr)
        return;
    // Preset to -1, so a control that the lookup does not place causes no action.
    int row = -1;
    int column = -1;
    table->FindRowColumn(control, row, column);
    if (row >= 0)
        editor->OnCellAction(row, column, control);
}
