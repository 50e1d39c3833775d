#pragma once

#include <map>
#include <string>

#include "VornOhNo/UIServices.h"

// The program's UI services: message boxes, file and folder choosers and
// the busy cursor through the GUI library. The skinned message dialogs,
// the progress window and the stored don't-show-again answers replace the
// plain forms here as their own work arrives.
class VornAppUIServices : public UIServices
{
public:
    ~VornAppUIServices() override;

    void BusyCursor(bool on, bool stableState) override;
    bool FileDialog(UIFileDialogInfo& info, std::string& path, bool stableState) override;
    bool DirectoryDialog(UIFileDialogInfo& info, std::string& path, bool stableState) override;
    int ShowDialog(UIDialogInfo info, bool stableState, std::string dontShowAgainKey) override;
    bool GetDontShowAgain(std::string key) const override;
    std::string GetCurrentFileName() const override;
    bool StartProgress(int mode, std::string title, bool cancellable, std::uint32_t unused) override;
    void EndProgress() override;
    VornProgressBar* GetProgressBar() const override;
    int GetProgressDepth() const override;

private:
    std::map<std::string, bool> dontShowAgain;
};
