#pragma once

#include <string>

#include "shell/ToolkitCall.h"

// True when a window manager has named itself on the root window. Suites
// about the active window run in the CTest entry that starts one.
inline bool WindowManagerRuns()
{
    using Screen = void* (*)();
    using Name = const char* (*)(void*);
    const auto screen = ToolkitCall<Screen>("gdk_screen_get_default");
    const auto name = ToolkitCall<Name>("gdk_x11_screen_get_window_manager_name");
    if (screen == nullptr || name == nullptr || screen() == nullptr)
        return false;
    const char* const manager = name(screen());
    return manager != nullptr && std::string(manager) != "unknown";
}
