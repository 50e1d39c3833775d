/*
 * Answers a name view update with a rename in the texture editor, or does nothing without an
 * editor.
 */
#include "materials/NameMessageReceiver.h"

#include "materials/VornMUITextureEdit.h"

void NameMessageReceiver::OnUpdate(unsigned, VornControl*, VornControlHint*)
{
    if (editor != nullptr)
        editor->RenameFromNameView();
}
