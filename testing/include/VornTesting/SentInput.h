#pragma once

#include <dlfcn.h>

#include <wx/app.h>

// Lets the program handle the pointer and key events the X server has made
// so far for the input a test sent: a round trip to the server brings them
// into the program's queue, and a pass of the event loop handles them with
// what they post. For a press or key whose effect is that nothing happens:
// it waits for the events themselves, not for a time that a loaded machine
// can outlast. False when the X server cannot be reached.
inline bool HandleSentInput()
{
    using DisplayOf = void* (*)();
    using Sync = int (*)(void*, int);
    const auto display = reinterpret_cast<DisplayOf>(dlsym(RTLD_DEFAULT, "gdk_x11_get_default_xdisplay"));
    const auto sync = reinterpret_cast<Sync>(dlsym(RTLD_DEFAULT, "XSync"));
    void* const x = display != nullptr ? display() : nullptr;
    if (x == nullptr || sync == nullptr || wxTheApp == nullptr)
        return false;
    sync(x, 0);
    wxTheApp->Yield(true);
    wxTheApp->ProcessPendingEvents();
    return true;
}
