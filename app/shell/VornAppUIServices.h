#pragma once

#include <string>

#include "VornOhNo/UIServices.h"
#include "shell/ProgressWindowHolder.h"

// The program's UI services: every message of the libraries and the
// program goes through the skinned message dialog, files and folders are
// chosen with the GUI library's choosers, and each of these runs inside the
// application's busy state so the 3-D view and the core stand still. The
// don't-show-again answers live in the program's registry, which the
// preferences file keeps across runs.
class VornAppUIServices : public UIServices
{
public:
    ~VornAppUIServices() override;

    void BusyCursor(bool on, bool stableState) override;
    bool FileDialog(UIFileDialogInfo& info, std::string& path, bool stableState) override;
    bool DirectoryDialog(UIFileDialogInfo& info, std::string& path, bool stableState) override;
    // Index of the pressed button in info.buttons; -1 with no caption or
    // more than four (nothing shown); 0 without a main window.
    int ShowDialog(UIDialogInfo info, bool stableState, std::string dontShowAgainKey) override;
    bool GetDontShowAgain(std::string key) const override;
    std::string GetCurrentFileName() const override;
    bool StartProgress(int mode, std::string title, bool cancellable, std::uint32_t unused) override;
    void EndProgress() override;
    VornProgressBar* GetProgressBar() const override;
    int GetProgressDepth() const override;
    // The open progress window, or null.
    VornProgressBarDialog* GetProgressWindow() const { return progress.GetWindow(); }

private:
    // The message dialog's style for a description: kind, buttons by their
    // count, the check box with a key, always the message text control.
    static long MessageStyle(const UIDialogInfo& info, bool withDontShowBox);

    ProgressWindowHolder progress;
};
