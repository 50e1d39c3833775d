/*
 * Shared part of a row that edits one number, real or integer, in an edit box. The caller makes
 * the box and passes it to CreateEditBox, which takes ownership, skins it and fills in the start
 * value. PostValue sends a number to the controls in the inner group.
 */
#include "VornUI/MUITreeNumberRow.h"

#include "VornUI/AssetManager.h"
#include "VornUI/ClassicNumbers.h"
#include "VornUI/MUITreeEditBase.h"
#include "VornUI/RealValChanged.h"
#include "VornUI/VornEditInfo.h"
#include "VornUI/VornTabbingMachine.h"

#include <utility>

MUITreeNumberRow::MUITreeNumberRow(AssetManager* assets, std::string label, bool hasFunctionButton,
                                   double start, bool isReal)
    : MUITreeControlBase(assets, std::move(label), hasFunctionButton), startValue(start), real(isReal), value(start)
{
}

MUITreeNumberRow::~MUITreeNumberRow()
{
    // The box was given the inner group, so it is deleted before the row leaves that group.
    delete editBox;
    editBox = nullptr;
    GetInnerGroup()->DeRegister(static_cast<VornControl*>(this));
}

void MUITreeNumberRow::SetTabbingMachineToControls(VornTabbingMachine* machine)
{
    if (editBox != nullptr)
        machine->Register(editBox);
}

std::string MUITreeNumberRow::StartText() const
{
    if (real)
        return classicnum::FormatReal(GetGlobalPrecisionString(), startValue);
    // For a start value of zero or more, adding 0.5 before the cast rounds to the nearest integer:
    // 2.6 gives 3 and 2.4 gives 2.
    return std::to_string(static_cast<int>(startValue + 0.5));
}

void MUITreeNumberRow::CreateEditBox(MUITreeEditBase* box)
{
    editBox = box;
    VornEditInfo skin;
    if (GetAssetManager() != nullptr)
        GetAssetManager()->LoadEditWidgetCached("mui_tree_control_text.sts", editImage, skin);
    editBox->Create(editImage, skin, GetAllignmentPt() + 15, 0, this, -1, true,
                    real ? VornEdit::EDITSTYLE_REAL : VornEdit::EDITSTYLE_INT, GetInnerGroup(), 0);
    editBox->SetText(StartText(), false);
}

void MUITreeNumberRow::PostValue(double shown)
{
    // Posted with this row as the source, so a handler can tell it from an edit made in the box.
    RealValChanged hint(false, shown);
    GetInnerGroup()->Update(0, this, &hint);
}
