#include "materialeditors/NameMessageReceiver.h"

#include "materialeditors/VornMUITextureEdit.h"

void NameMessageReceiver::OnUpdate(unsigned, VornControl*, VornControlHint*)
{
    if (editor != nullptr)
        editor->RenameFromNameView();
}
