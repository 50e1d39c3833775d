#include "shell/FrameDecoration.h"

#include <wx/toplevel.h>

#ifdef __WXGTK__
#include <dlfcn.h>
#endif

namespace
{
#ifdef __WXGTK__
// GTK is loaded by the GUI library already; its two calls are looked up in
// the running process so the build needs no toolkit headers.
template <class Function>
Function Toolkit(const char* name)
{
    return reinterpret_cast<Function>(dlsym(RTLD_DEFAULT, name));
}
#endif
} // namespace

bool SetFrameDecorated(wxTopLevelWindow& window, bool decorated)
{
#ifdef __WXGTK__
    using Setter = void (*)(void*, int);
    const auto set = Toolkit<Setter>("gtk_window_set_decorated");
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
    const auto get = Toolkit<Getter>("gtk_window_get_decorated");
    return get != nullptr && window.GetHandle() != nullptr && get(window.GetHandle()) != 0;
#else
    (void)window;
    return false;
#endif
}
