#pragma once

#include <wx/window.h>

// Gets rid of a window that may never have been created: a created one goes
// through Destroy (wxWidgets deletes it when it is safe), one whose creation
// failed has no native window and is deleted at once.
inline void DisposeWindow(wxWindow* window)
{
    if (window == nullptr)
        return;
    if (window->GetHandle() != nullptr)
        window->Destroy();
    else
        delete window;
}
