#pragma once

#include "shell/VornApp.h"

// The application's busy state for as long as the scope lasts (the core
// frozen, the 3-D view paused). Without an application it does nothing.
class BusyScope
{
public:
    BusyScope()
    {
        if (VornApp* app = GetVornApp())
            app->BeginBusy();
    }
    ~BusyScope()
    {
        if (VornApp* app = GetVornApp())
            app->EndBusy();
    }
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;
};
