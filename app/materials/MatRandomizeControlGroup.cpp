/*
 * Turns a press on the material editor's randomise strip into the matching editor command. The
 * strip identifies the button from the control itself, so the id goes unused. The busy scope is
 * opened only after the checks and lasts until the command returns.
 */
#include "materials/MatRandomizeControlGroup.h"

#include "materials/RandomiseStripButtons.h"
#include "materials/VornMUIMaterialEdit.h"
#include "shell/BusyScope.h"

void MatRandomizeControlGroup::ControlSelected(unsigned, VornControl* control)
{
    if (editor == nullptr || control == nullptr || editor->GetStripButtons() == nullptr)
        return;
    const BusyScope busy;
    switch (editor->GetStripButtons()->Which(control))
    {
    // New and altered materials share Randomise; its flag is true only for altering the present
    // one.
    case RandomiseStripButtons::Press::MakeNew:
        editor->Randomise(false);
        break;
    case RandomiseStripButtons::Press::Alter:
        editor->Randomise(true);
        break;
    case RandomiseStripButtons::Press::Redo:
        editor->Redo();
        break;
    case RandomiseStripButtons::Press::Undo:
        editor->Undo();
        break;
    case RandomiseStripButtons::Press::Commit:
        editor->Commit();
        break;
    case RandomiseStripButtons::Press::Discard:
        editor->Discard();
        break;
    case RandomiseStripButtons::Press::None:
        break;
    }
}
