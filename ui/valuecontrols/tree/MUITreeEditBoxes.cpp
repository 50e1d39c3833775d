/*
 * A line of edit boxes, one for each component of a value. Each box has its own control group, and
 * the owning row is registered in all of them, so it hears from every box. The edit boxes exist
 * only after Create; before that, reading gives empty text and writing does nothing. Numbers pass
 * through the boxes as text, written with the global precision.
 */
#include "VornUI/MUITreeEditBoxes.h"

#include "VornUI/AssetManager.h"
#include "VornUI/ClassicNumbers.h"
#include "VornUI/MUITreeSubEditBox.h"
#include "VornUI/VornControlGroup.h"
#include "VornUI/VornEditInfo.h"
#include "VornUI/VornMUIControl.h"
#include "VornUI/VornTabbingMachine.h"

#include <wx/bitmap.h>

MUITreeEditBoxes::MUITreeEditBoxes(int count, VornControl* owner)
    : row(owner), boxes(static_cast<std::size_t>(count))
{
}

MUITreeEditBoxes::~MUITreeEditBoxes()
{
    for (Box& box : boxes)
    {
        // The row leaves the group while the group still exists. The group itself goes later, with
        // the vector, after the edit box that was given its address.
        if (box.group)
            box.group->DeRegister(row);
        delete box.edit;
        box.edit = nullptr;
    }
}

void MUITreeEditBoxes::Create(AssetManager* assets, const char* skinName, int x, int rowHeight, wxWindow* parent,
                              bool editable, int style)
{
    for (std::size_t i = 0; i < boxes.size(); ++i)
    {
        Box& box = boxes[i];
        box.group = std::make_unique<VornControlGroup>();
        box.group->Register(row);
        VornEditInfo skin;
        if (assets != nullptr)
            assets->LoadEditWidgetCached(skinName, box.skin, skin);
        // A missing skin counts as size zero, so the boxes are then just 8 pixels apart.
        const bool hasImage = box.skin != nullptr && box.skin->IsOk();
        const int w = hasImage ? box.skin->GetWidth() : 0;
        const int h = hasImage ? box.skin->GetHeight() : 0;
        box.edit = new MUITreeSubEditBox();
        // Boxes stand side by side with gaps of 8 and are centred in the row: with x 23 and width
        // 40 they start at 23, 71 and 119, and a height of 18 in a row of 32 gives y 7.
        box.edit->Create(box.skin, skin, x + static_cast<int>(i) * (w + 8), (rowHeight - h) / 2, parent, -1, editable,
                         style, box.group.get(), 0);
        box.edit->Show();
    }
    created = true;
}

MUITreeSubEditBox* MUITreeEditBoxes::Get(int index) const
{
    // Null for an index out of range and for a box not created yet; the text methods rely on this.
    return index >= 0 && index < GetCount() ? boxes[static_cast<std::size_t>(index)].edit : nullptr;
}

int MUITreeEditBoxes::Width() const
{
    // All boxes load the same skin name, so the first one gives the width for all.
    MUITreeSubEditBox* first = Get(0);
    return first == nullptr ? 0 : first->GetWidth();
}

void MUITreeEditBoxes::Show(bool show)
{
    for (Box& box : boxes)
        if (box.edit != nullptr)
            box.edit->Show(show);
}

void MUITreeEditBoxes::SetEditable(bool editable)
{
    for (Box& box : boxes)
        if (box.edit != nullptr)
            box.edit->SetEditable(editable);
}

void MUITreeEditBoxes::Register(VornTabbingMachine* machine)
{
    for (Box& box : boxes)
        if (box.edit != nullptr)
            machine->Register(box.edit);
}

std::string MUITreeEditBoxes::GetText(int index) const
{
    std::string text;
    if (MUITreeSubEditBox* box = Get(index))
        box->GetText(text);
    return text;
}

void MUITreeEditBoxes::SetText(int index, const std::string& text)
{
    if (MUITreeSubEditBox* box = Get(index))
        box->SetText(text, false);
}

double MUITreeEditBoxes::GetReal(int index) const
{
    return classicnum::ReadReal(GetText(index));
}

void MUITreeEditBoxes::SetReal(int index, double value)
{
    SetText(index, classicnum::FormatReal(VornMUIControl::GetGlobalPrecisionString(), value));
}
