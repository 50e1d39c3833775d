/*
 * Answers a name view update with a rename in the material editor, whatever the arguments.
 */
#include "materials/VornMUIMaterialEditNameReceiver.h"

#include "materials/VornMUIMaterialEdit.h"

void MaterialNameMessageReceiver::OnUpdate(unsigned, VornControl*, VornControlHint*)
{
    editor->RenameFromNameView();
}
