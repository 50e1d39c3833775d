/*
 * Passes a name view's update on to the blend tree editor, which does the renaming.
 */
#include "materialeditors/NameMessageReceiver.h"

#include "materialeditors/BlendTreeEditPanel.h"

// All three arguments are ignored; a null editor makes the update do nothing.
void NameMessageReceiver::OnUpdate(unsigned, VornControl*, VornControlHint*)
{
    if (editor != nullptr)
        editor->RenameFromNameView();
}
