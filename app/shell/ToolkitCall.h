#pragma once

#ifdef __WXGTK__
#include <dlfcn.h>

// GTK is loaded by the GUI library already; the few calls the shell makes
// itself are looked up in the running process, so the build needs no
// toolkit headers. Null when the process has no such call.
template <class Function>
Function ToolkitCall(const char* name)
{
    return reinterpret_cast<Function>(dlsym(RTLD_DEFAULT, name));
}
#endif
