/*
 * Finds the command by comparing the pressed control with the editor's strip buttons, and ignores
 * a control that matches none. The null test matters because the editor's button getters return
 * null until the strip is built.
 */
#include "gradienteditors/GradRandomizeControlGroup.h"

#include "VornUI/VornPushButton.h"
#include "gradienteditors/VornMUIGradientEditor.h"

void GradRandomizeControlGroup::ControlSelected(unsigned, VornControl* control)
{
    if (editor == nullptr || control == nullptr)
        return;
    if (control == editor->GetAlterButton())
        editor->Randomize(true);
    else if (control == editor->GetNewButton())
        editor->Randomize(false);
    else if (control == editor->GetRedoButton())
        editor->Redo();
    else if (control == editor->GetUndoButton())
        editor->Undo();
    else if (control == editor->GetCommitButton())
        editor->Commit();
    else if (control == editor->GetDiscardButton())
        editor->Discard();
}
