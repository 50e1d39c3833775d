#pragma once

#include "VornOhNo/UIDialogInfo.h"
#include "VornOhNo/UIFileDialogInfo.h"

#include <cstdint>
#include <string>

// Handle of one progress display handed out by UIServices. Long operations
// update it, Ping it and poll WasCancelled.
class VornProgressBar
{
public:
    virtual int GetMode() const = 0;
    // More than 500 ms passed since the display last let the event loop run.
    virtual bool NeedsUpdate() = 0;
    virtual void Ping() = 0;
    virtual void Refresh() = 0;
    virtual void SetText(const char* text, bool refresh) = 0;
    virtual void SetValue(float fraction, bool refresh) = 0;
    virtual bool IsCancellable() const = 0;
    virtual bool WasCancelled() const = 0;

    // After the eight operations, so their slot order stays as published.
    virtual ~VornProgressBar();
};

// What the libraries ask of the application: dialogs, busy cursor, progress.
// The application installs its one object in GlobalUIServicesObject; every
// caller tests the pointer, which is null before installation and after
// shut-down. A true stableState flag brackets the call with the core's
// stable state 0 before and 1 after.
class UIServices
{
public:
    virtual void BusyCursor(bool on, bool stableState) = 0;
    virtual bool FileDialog(UIFileDialogInfo& info, std::string& path, bool stableState) = 0;
    virtual bool DirectoryDialog(UIFileDialogInfo& info, std::string& path, bool stableState) = 0;
    // Index of the chosen button; -1 with no button or more than four.
    virtual int ShowDialog(UIDialogInfo info, bool stableState, std::string dontShowAgainKey) = 0;
    virtual bool GetDontShowAgain(std::string key) const = 0;
    virtual std::string GetCurrentFileName() const = 0;
    virtual bool StartProgress(int mode, std::string title, bool cancellable,
                               std::uint32_t unused) = 0;
    virtual void EndProgress() = 0;
    virtual VornProgressBar* GetProgressBar() const = 0;
    virtual int GetProgressDepth() const = 0;

    // After the ten operations, so their slot order stays as published.
    virtual ~UIServices();

    // Pings the top progress display, if any.
    void PingProgressUI();
};

// Owned by the application; libraries never delete it.
extern UIServices* GlobalUIServicesObject;

UIServices* GetGlobalUIServices();
void SetGlobalUIServices(UIServices* services);
