/*
 * Fetches the GTK call by name and applies it to the native window handle; a null call or handle
 * gives false. Builds for other toolkits answer false.
 */
#include "shell/FrameDecoration.h"

#include <wx/toplevel.h>

#include "shell/ToolkitCall.h"

bool SetFrameDecorated(wxTopLevelWindow& window, bool decorated)
{
#ifdef __WXGTK__
    using Setter = void (*)(void*, int);
    // GTK's gboolean is an int, hence the int in the signature.
    const auto set = ToolkitCall<Setter>("gtk_window_set_decorated");
    if (set == nullptr || window.GetHandle() == nullptr)
        return false;
    set(window.GetHandle(), decorated ? 1 : 0);
    return true;
#else
    (void)window;
    (void)decorated;
    return false;
#endif
}

bool IsFrameDecorated(const wxTopLevelWindow& window)
{
#ifdef __WXGTK__
    using Getter = int (*)(void*);
    const auto get = ToolkitCall<Getter>("gtk_window_get_decorated");
    return get != nullptr && window.GetHandle() != nullptr && get(window.GetHandle()) != 0;
#else
    (void)window;
    return false;
#endif
}
