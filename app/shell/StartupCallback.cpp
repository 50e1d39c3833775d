/*
 * Passes progress texts to the splash screen and lets it repaint while start-up is still running.
 */
#include "shell/StartupCallback.h"

#include <wx/utils.h>

#include "shell/ArvelleSplashScreen.h"

StartupCallback::StartupCallback(ArvelleSplashScreen* splashScreen) : splash(splashScreen) {}

StartupCallback::~StartupCallback() = default;

void StartupCallback::StatusText(std::string text)
{
    if (splash != nullptr)
    {
        splash->AddText(std::move(text));
        splash->Refresh(false);
    }
    // Handles the pending repaint now, with user input disabled in the windows; true makes a
    // nested yield return quietly.
    wxSafeYield(nullptr, true);
}
