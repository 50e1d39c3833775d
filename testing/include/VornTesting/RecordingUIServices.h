#pragma once

#include "VornOhNo/UIServices.h"
#include "VornTesting/RecordingProgressBar.h"

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// A UIServices for tests: shows nothing, records every call, and answers
// from scripts (button indices, chosen files, the progress stop button).
// It keeps the observable rules the libraries rely on: no button or more
// than four answers -1 without showing, one button answers 0, don't-show-
// again keys are lower-cased, a display is cancellable only when the one
// below is, only the top display shows its text and value.
class RecordingUIServices : public UIServices
{
public:
    struct DialogCall
    {
        UIDialogInfo info;
        bool stableState = false;
        std::string key;
        bool shown = false;     // false: nothing could be shown
        bool scripted = false;  // the answer came from the script
        int answer = -1;
    };

    struct FileDialogCall
    {
        UIFileDialogInfo info;
        std::string pathIn;
        bool stableState = false;
        bool confirmed = false;
    };

    struct BusyCursorCall
    {
        bool on = false;
        bool stableState = false;
    };

    struct ProgressStartCall
    {
        int mode = 0;
        std::string title;
        bool cancellable = false;
        std::uint32_t unused = 0;
        bool opened = false;
    };

    // Scripts, used in order. An unscripted dialog presses Enter (the default
    // button, else the first); an unscripted file or folder chooser is cancelled.
    void QueueButton(int index, std::optional<bool> tickDontShowAgain = std::nullopt);
    void QueueEnter(std::optional<bool> tickDontShowAgain = std::nullopt);
    void QueueEscape(std::optional<bool> tickDontShowAgain = std::nullopt);
    void QueueFileChoice(std::string path);
    void QueueFileCancel();
    void QueueDirectoryChoice(std::string path);
    void QueueDirectoryCancel();

    void SetDontShowAgain(const std::string& key, bool value);
    void SetCurrentFileName(std::string path) { currentFileName_ = std::move(path); }
    // Without a main window dialogs answer 0 / false and no progress opens.
    void SetHasMainWindow(bool hasMainWindow) { hasMainWindow_ = hasMainWindow; }
    void SetNeedsUpdateAnswer(bool answer) { needsUpdateAnswer_ = answer; }
    // The progress window's stop button.
    void PressStop() { stopPressed_ = true; }
    // Presses stop once this many Pings reached any display.
    void PressStopAfterPings(int pings) { stopAfterPings_ = pings; }

    // UIServices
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

    // What happened: operation names in call order, then each kind in detail.
    const std::vector<std::string>& Calls() const { return calls_; }
    const std::vector<DialogCall>& Dialogs() const { return dialogs_; }
    const std::vector<FileDialogCall>& FileDialogs() const { return fileDialogs_; }
    const std::vector<FileDialogCall>& DirectoryDialogs() const { return directoryDialogs_; }
    const std::vector<BusyCursorCall>& BusyCursorCalls() const { return busyCalls_; }
    int BusyDepth() const { return busyDepth_; }
    const std::vector<ProgressStartCall>& ProgressStarts() const { return progressStarts_; }
    int EndProgressCalls() const { return endProgressCalls_; }
    RecordingProgressBar* TopBar() const;

    // The progress window as the user would see it.
    bool ProgressWindowOpen() const { return !bars_.empty(); }
    const std::string& ProgressTitle() const { return windowTitle_; }
    const std::string& ProgressText() const { return windowText_; }
    const std::string& ProgressValueText() const { return windowValueText_; }
    int ProgressRedraws() const { return windowRedraws_; }
    bool StopPressed() const { return stopPressed_; }

    // "Progress: N %" with N = fraction * 100 + 0.5 truncated (NaN shows 0).
    static int ProgressPercent(float fraction);
    static std::string ProgressValueText(float fraction);

private:
    friend class RecordingProgressBar;

    enum class Press { Button, Enter, Escape };
    struct DialogAnswer
    {
        Press press = Press::Button;
        int index = 0;
        std::optional<bool> tick;
    };

    void ShowProgressText(const std::string& text);
    void ShowProgressValue(float fraction);
    void RedrawProgress() { ++windowRedraws_; }
    void CountPing();
    bool ChooseFile(std::deque<std::optional<std::string>>& script, std::vector<FileDialogCall>& log,
                    const char* name, UIFileDialogInfo& info, std::string& path, bool stableState);

    std::vector<std::string> calls_;
    std::deque<DialogAnswer> dialogAnswers_;
    std::deque<std::optional<std::string>> fileAnswers_;
    std::deque<std::optional<std::string>> directoryAnswers_;
    std::map<std::string, bool> dontShowAgain_;
    std::string currentFileName_;
    bool hasMainWindow_ = true;
    bool needsUpdateAnswer_ = false;

    std::vector<DialogCall> dialogs_;
    std::vector<FileDialogCall> fileDialogs_;
    std::vector<FileDialogCall> directoryDialogs_;
    std::vector<BusyCursorCall> busyCalls_;
    int busyDepth_ = 0;
    std::vector<ProgressStartCall> progressStarts_;
    int endProgressCalls_ = 0;

    std::vector<std::unique_ptr<RecordingProgressBar>> bars_;
    std::string windowTitle_;
    std::string windowText_;
    std::string windowValueText_;
    int windowPercent_ = 0;
    int windowRedraws_ = 0;
    bool stopPressed_ = false;
    int stopAfterPings_ = -1;
    int pings_ = 0;
};
