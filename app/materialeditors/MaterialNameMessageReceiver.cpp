/*
 * Passes each name view update on to the material editor, which does the renaming.
 */
#include "materialeditors/MaterialNameMessageReceiver.h"

#include "materialeditors/VornMUIMaterialEdit.h"

void MaterialNameMessageReceiver::OnUpdate(unsigned, VornControl*, VornControlHint*)
{
    editor->RenameFromNameView();
}
