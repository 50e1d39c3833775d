#pragma once

#include <string>

#include <wx/weakref.h>

#include "VornCore/CoreCallback.h"
#include "shell/ArvelleSplashScreen.h"

// The core's progress texts during start-up, and start-up's own: each is
// listed on the splash screen (when there is one), which repaints at once.
class StartupCallback : public CoreCallback
{
public:
    explicit StartupCallback(ArvelleSplashScreen* splash);
    ~StartupCallback() override;
    void StatusText(std::string text) override;

private:
    // A message during start-up closes the splash early.
    wxWeakRef<ArvelleSplashScreen> splash;
};
