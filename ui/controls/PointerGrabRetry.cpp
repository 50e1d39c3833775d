#include "VornUI/PointerGrabRetry.h"

#include <wx/window.h>

#ifdef __WXGTK__
#include <dlfcn.h>
#endif

namespace
{
constexpr int GrabRetryMs = 10;

// The grab the window's capture made, made again with the same events; true
// once the server has taken it. GTK is looked up in the running process,
// as for the toolkit's own grab.
bool GrabPointerAgain(wxWindow& window)
{
#ifdef __WXGTK__
    using Lookup = void* (*)(void*);
    using Grab = int (*)(void*, void*, int, int, int, void*, unsigned);
    const auto displayOf = reinterpret_cast<Lookup>(dlsym(RTLD_DEFAULT, "gdk_window_get_display"));
    const auto seatOf = reinterpret_cast<Lookup>(dlsym(RTLD_DEFAULT, "gdk_display_get_default_seat"));
    const auto pointerOf = reinterpret_cast<Lookup>(dlsym(RTLD_DEFAULT, "gdk_seat_get_pointer"));
    const auto grab = reinterpret_cast<Grab>(dlsym(RTLD_DEFAULT, "gdk_device_grab"));
    void* const drawn = window.GTKGetDrawingWindow();
    if (displayOf == nullptr || seatOf == nullptr || pointerOf == nullptr || grab == nullptr || drawn == nullptr)
        return true;
    // Pointer motion and its hint, button press and release, scrolling.
    constexpr int events = (1 << 2) | (1 << 3) | (1 << 8) | (1 << 9) | (1 << 21);
    constexpr int notOwnerEvents = 0;
    constexpr int ownershipNone = 0;
    constexpr unsigned currentTime = 0;
    constexpr int grabSuccess = 0;
    void* const pointer = pointerOf(seatOf(displayOf(drawn)));
    return pointer == nullptr
           || grab(pointer, drawn, ownershipNone, notOwnerEvents, events, nullptr, currentTime) == grabSuccess;
#else
    (void)window;
    return true;
#endif
}
} // namespace

PointerGrabRetry::PointerGrabRetry(wxWindow& grabber) : window(grabber)
{
}

void PointerGrabRetry::Hold()
{
    Stop();
    TryGrab();
}

void PointerGrabRetry::Notify()
{
    TryGrab();
}

void PointerGrabRetry::TryGrab()
{
    if (!window.IsShown() || !window.HasCapture())
        return;
    if (!GrabPointerAgain(window))
        StartOnce(GrabRetryMs);
}
