/*
 * Turns a press on the texture editor's randomise strip into the matching editor command,
 * identifying the button by its control and not by its id. Without an editor, control or strip
 * nothing happens, and the busy scope is not opened.
 */
#include "materials/TexRandomizeControlGroup.h"

#include "materials/RandomiseStripButtons.h"
#include "materials/VornMUITextureEdit.h"
#include "shell/BusyScope.h"

void TexRandomizeControlGroup::ControlSelected(unsigned, VornControl* control)
{
    if (editor == nullptr || control == nullptr || editor->GetRandomiseStrip() == nullptr)
        return;
    const BusyScope busy;
    switch (editor->GetRandomiseStrip()->Which(control))
    {
    case RandomiseStripButtons::Press::MakeNew: editor->Randomise(false); break;
    case RandomiseStripButtons::Press::Alter: editor->Randomise(true); break;
    case RandomiseStripButtons::Press::Redo: editor->Redo(); break;
    case RandomiseStripButtons::Press::Undo: editor->Undo(); break;
    // Committing goes through LeaveRandomiseMode here, while the neighbouring cases call an editor
    // method of the button's own kind.
    case RandomiseStripButtons::Press::Commit: editor->LeaveRandomiseMode(); break;
    case RandomiseStripButtons::Press::Discard: editor->Discard(); break;
    case RandomiseStripButtons::Press::None: break;
    }
}
