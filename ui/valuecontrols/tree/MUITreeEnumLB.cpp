/*
 * List row that offers the entries of an enumeration. SetValue parses the enumeration from a
 * string and refills the list; a pick is stored back as the enumeration's selection, and the outer
 * group is told that the node changed.
 */
#include "VornUI/MUITreeEnumLB.h"

#include "VornUI/NodeChangedHint.h"
#include "VornUI/VornListBox.h"

#include <utility>

MUITreeEnumLB::MUITreeEnumLB(AssetManager* assets, std::string label) : MUITreeLB(assets, std::move(label)) {}

void MUITreeEnumLB::UpDateData(VornListBox* list)
{
    list->ClearAll();
    for (int i = 0; i < enumeration.GetSize(); ++i)
        list->Append(enumeration.GetEnumItem(i), nullptr);
    if (enumeration.GetSelection() >= 0 && GetListBox() != nullptr)
        GetListBox()->SetSelected(enumeration.GetSelection(), false);
}

void MUITreeEnumLB::SetValue(std::string value)
{
    // A string that cannot be parsed leaves an empty list, not the entries of the previous value.
    if (!enumeration.Initialize(std::move(value)))
        enumeration.Clear();
    if (GetListBox() != nullptr)
        UpDateData(GetListBox());
}

void MUITreeEnumLB::OnItemSelected()
{
    const int picked = GetListBox()->GetSelected();
    // An index outside the enumeration leaves the stored selection as it was.
    if (picked >= 0 && picked < enumeration.GetSize())
        enumeration.SetSelection(picked);
    if (GetGroup() == nullptr)
        return;
    NodeChangedHint hint(GetNodeIdForHints());
    GetGroup()->Update(0, this, &hint);
}
