#pragma once

#include <string>
#include <vector>

#include "VornOhNo/UIServices.h"

// Holds back the messages the file readers show while it is installed (for
// one scope, in place of the program's UI services) so a caller can tell
// the user the reason in its own message. Everything else, the locate
// dialog of a missing file among it, goes to the services it stands in for.
class ReaderMessageCatcher : public UIServices
{
public:
    ReaderMessageCatcher();
    ~ReaderMessageCatcher() override;
    ReaderMessageCatcher(const ReaderMessageCatcher&) = delete;
    ReaderMessageCatcher& operator=(const ReaderMessageCatcher&) = delete;

    // The held-back messages, one a line in the order shown; empty when none.
    std::string Reason() const;

    void BusyCursor(bool on, bool stableState) override;
    bool FileDialog(UIFileDialogInfo& info, std::string& path, bool stableState) override;
    bool DirectoryDialog(UIFileDialogInfo& info, std::string& path, bool stableState) override;
    // Keeps the message; answers the default button (else the first).
    int ShowDialog(UIDialogInfo info, bool stableState, std::string dontShowAgainKey) override;
    bool GetDontShowAgain(std::string key) const override;
    std::string GetCurrentFileName() const override;
    bool StartProgress(int mode, std::string title, bool cancellable, std::uint32_t unused) override;
    void EndProgress() override;
    VornProgressBar* GetProgressBar() const override;
    int GetProgressDepth() const override;

private:
    UIServices* const previous;
    std::vector<std::string> messages;
};
