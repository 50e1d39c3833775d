#include "VornUI/ToolkitGrab.h"

#include <wx/window.h>

#ifdef __WXGTK__
#include <dlfcn.h>
#endif

// GTK is loaded by the GUI library already; its calls are looked up in the
// running process so the build needs no toolkit headers.
void ToolkitGrab(wxWindow* window, bool add)
{
#ifdef __WXGTK__
    using Grab = void (*)(void*);
    const auto grab = reinterpret_cast<Grab>(dlsym(RTLD_DEFAULT, add ? "gtk_grab_add" : "gtk_grab_remove"));
    if (grab != nullptr && window->GetHandle() != nullptr)
        grab(window->GetHandle());
#else
    (void)window;
    (void)add;
#endif
}
