/*
 * Shared part of a tree row that has a dial and an edit box. The caller makes the box and passes
 * it to CreateEditBox, which skins and places it to the right of the space kept for the dial; from
 * then on the row owns it and deletes it.
 */
#include "VornUI/MUITreeDialRow.h"

#include "VornUI/AssetManager.h"
#include "VornUI/VornEdit.h"
#include "VornUI/VornEditInfo.h"
#include "VornUI/VornTabbingMachine.h"

#include <utility>

MUITreeDialRow::MUITreeDialRow(AssetManager* assets, std::string label, bool hasFunctionButton, bool isReal)
    : MUITreeControlBase(assets, std::move(label), hasFunctionButton), real(isReal)
{
}

MUITreeDialRow::~MUITreeDialRow()
{
    delete editBox;
    editBox = nullptr;
    GetInnerGroup()->DeRegister(static_cast<VornControl*>(this));
}

void MUITreeDialRow::SetTabbingMachineToControls(VornTabbingMachine* machine)
{
    // There is nothing to tab to until CreateEditBox has run.
    if (editBox != nullptr)
        machine->Register(editBox);
}

void MUITreeDialRow::CreateEditBox(VornEdit* box, bool editable, int style)
{
    editBox = box;
    VornEditInfo skin;
    if (GetAssetManager() != nullptr)
        GetAssetManager()->LoadEditWidgetCached("mui_tree_control_text.sts", editImage, skin);
    editBox->Create(editImage, skin, GetAllignmentPt() + DialWidth + Gap, static_cast<int>(0.5 * GetMaxHeight() - 5.0),
                    this, -1, editable, style, GetInnerGroup(), 0);
}
