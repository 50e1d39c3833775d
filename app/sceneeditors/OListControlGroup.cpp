/*
 * Sorts the reports of the object list's controls by id: row steps and button releases go straight
 * to the list, and other reports are looked up as table cells first. Nothing happens without a
 * list.
 */
#include "sceneeditors/OListControlGroup.h"

#include "VornUI/VornMonsterBox.h"
#include "sceneeditors/VornMUIObjectList.h"

OListControlGroup::~OListControlGroup() = default;

void OListControlGroup::ControlSelected(unsigned id, VornControl* control)
{
    if (list == nullptr)
        return;
    if (id == VornMonsterBox::NextRowId)
        list->HighlightNextRow();
    else if (id == VornMonsterBox::PreviousRowId)
        list->HighlightPreviousRow();
    else
        CellAction(control);
}

void OListControlGroup::ControlUnSelected(unsigned id, VornControl* control)
{
    if (list == nullptr)
        return;
    switch (id)
    {
    case VornMUIObjectList::DeleteId:
        list->DeletePicked();
        break;
    case VornMUIObjectList::DuplicateId:
        list->DuplicatePicked();
        break;
    default:
        // Releases reach the same cell action as presses do in ControlSelected.
        CellAction(control);
        break;
    }
}

void OListControlGroup::ControlDoubleClick(unsigned, VornControl* control)
{
    if (list == nullptr || list->GetTable() == nullptr)
        return;
    int row = -1;
    int column = -1;
    list->GetTable()->FindRowColumn(control, row, column);
    // The row only proves that a cell was hit; the editor opened is that of the picked object,
    // whichever row this is.
    if (row >= 0)
        list->OpenPickedEditor();
}

void OListControlGroup::CellAction(VornControl* control)
{
    VornMonsterBox* table = list->GetTable();
    if (table == nullptr || control == nullptr)
        return;
    int row = -1;
    int column = -1;
    table->FindRowColumn(control, row, column);
    // A row still below 0 means that the control is no cell.
    if (row >= 0)
        list->OnCellAction(row, column, control);
}
