/*
 * Turns a press on an editor's strip of buttons into a command on that editor, with one body for
 * the material and the texture editor. The kinds classes differ only in the accessor that fetches
 * the strip. The strip then tells which button the control is, and the matching editor call runs
 * under a busy scope.
 */
#include "materialeditors/RandomiseStripGroup.h"

#include "materialeditors/RandomiseStripButtons.h"
#include "materialeditors/VornMUIMaterialEdit.h"
#include "materialeditors/VornMUITextureEdit.h"
#include "shell/BusyScope.h"

RandomiseStripButtons* MaterialRandomiseKinds::Strip(const Editor& editor)
{
    return editor.GetStripButtons();
}

RandomiseStripButtons* TextureRandomiseKinds::Strip(const Editor& editor)
{
    return editor.GetRandomiseStrip();
}

template <class Kinds>
void RandomiseStripGroup<Kinds>::ControlSelected(unsigned, VornControl* control)
{
    // The strip is fetched anew on each press, so a press is ignored while the editor answers null
    // for it.
    RandomiseStripButtons* strip = editor != nullptr ? Kinds::Strip(*editor) : nullptr;
    if (control == nullptr || strip == nullptr)
        return;
    const BusyScope busy;
    switch (strip->Which(control))
    {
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

// The template's body is in this file only; these instantiations supply what the header declares
// extern.
template class RandomiseStripGroup<MaterialRandomiseKinds>;
template class RandomiseStripGroup<TextureRandomiseKinds>;
