// UI services for the fuzz harnesses: every dialog is answered at once and
// nothing is shown, so warnings on bad input cost nothing.
#pragma once

#include "VornOhNo/UIServices.h"

#include <cstdint>
#include <string>

class SilentUIServices : public UIServices
{
public:
    void BusyCursor(bool, bool) override {}
    bool FileDialog(UIFileDialogInfo&, std::string&, bool) override { return false; }
    bool DirectoryDialog(UIFileDialogInfo&, std::string&, bool) override { return false; }
    int ShowDialog(UIDialogInfo, bool, std::string) override { return 0; }
    bool GetDontShowAgain(std::string) const override { return false; }
    std::string GetCurrentFileName() const override { return std::string(); }
    bool StartProgress(int, std::string, bool, std::uint32_t) override { return false; }
    void EndProgress() override {}
    VornProgressBar* GetProgressBar() const override { return nullptr; }
    int GetProgressDepth() const override { return 0; }
};
