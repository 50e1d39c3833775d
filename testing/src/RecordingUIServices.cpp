/*
 * Plays the program's user interface for tests: dialogs and progress calls are recorded and
 * answered from scripts instead of being shown. The Queue methods fill first-in, first-out queues
 * that ShowDialog, FileDialog and DirectoryDialog consume, so answers must be queued before the
 * code under test asks. Progress bars form a stack whose top bar feeds the window fields. Without
 * a main window nothing counts as shown, and queued answers stay where they are.
 */
#include "VornTesting/RecordingUIServices.h"

#include <climits>
#include <cmath>
#include <utility>

namespace
{
// Changes ASCII letters only, whatever the locale.
std::string LowerCase(std::string text)
{
    for (char& c : text)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return text;
}

bool ValidIndex(int index, size_t count)
{
    // The sign is tested first, because -1 cast to size_t would be a huge number.
    return index >= 0 && static_cast<size_t>(index) < count;
}

// Enter with one button or a valid default button; else the first button.
int UnscriptedAnswer(const UIDialogInfo& info)
{
    return ValidIndex(info.defaultButton, info.buttons.size()) ? info.defaultButton : 0;
}
} // namespace

void RecordingUIServices::QueueButton(int index, std::optional<bool> tickDontShowAgain)
{
    dialogAnswers_.push_back({Press::Button, index, tickDontShowAgain});
}

void RecordingUIServices::QueueEnter(std::optional<bool> tickDontShowAgain)
{
    // The 0 is a placeholder; for Enter and Escape, ShowDialog takes the index from the dialog
    // itself.
    dialogAnswers_.push_back({Press::Enter, 0, tickDontShowAgain});
}

void RecordingUIServices::QueueEscape(std::optional<bool> tickDontShowAgain)
{
    dialogAnswers_.push_back({Press::Escape, 0, tickDontShowAgain});
}

void RecordingUIServices::QueueFileChoice(std::string path)
{
    fileAnswers_.emplace_back(std::move(path));
}

void RecordingUIServices::QueueFileCancel()
{
    fileAnswers_.emplace_back(std::nullopt);
}

void RecordingUIServices::QueueDirectoryChoice(std::string path)
{
    directoryAnswers_.emplace_back(std::move(path));
}

void RecordingUIServices::QueueDirectoryCancel()
{
    directoryAnswers_.emplace_back(std::nullopt);
}

void RecordingUIServices::SetDontShowAgain(const std::string& key, bool value)
{
    // Keys are stored in lower case, so "Save" and "SAVE" share one flag.
    dontShowAgain_[LowerCase(key)] = value;
}

void RecordingUIServices::BusyCursor(bool on, bool stableState)
{
    calls_.emplace_back("BusyCursor");
    busyCalls_.push_back({on, stableState});
    // The depth stops at zero: a surplus off call is recorded but cannot cancel a later on call.
    if (on)
        ++busyDepth_;
    else if (busyDepth_ > 0)
        --busyDepth_;
}

// Shared by the file and directory dialogs, each with its own queue and log. An empty queue, like
// a queued cancel, answers false and leaves path alone.
bool RecordingUIServices::ChooseFile(std::deque<std::optional<std::string>>& script,
                                     std::vector<FileDialogCall>& log, const char* name,
                                     UIFileDialogInfo& info, std::string& path, bool stableState)
{
    calls_.emplace_back(name);
    // Copied before the answer is applied, so the log holds the path the caller proposed, not the
    // chosen one.
    FileDialogCall call{info, path, stableState, false};
    if (hasMainWindow_ && !script.empty())
    {
        std::optional<std::string> answer = std::move(script.front());
        script.pop_front();
        if (answer)
        {
            path = std::move(*answer);
            call.confirmed = true;
        }
    }
    log.push_back(std::move(call));
    return log.back().confirmed;
}

bool RecordingUIServices::FileDialog(UIFileDialogInfo& info, std::string& path, bool stableState)
{
    return ChooseFile(fileAnswers_, fileDialogs_, "FileDialog", info, path, stableState);
}

bool RecordingUIServices::DirectoryDialog(UIFileDialogInfo& info, std::string& path,
                                          bool stableState)
{
    return ChooseFile(directoryAnswers_, directoryDialogs_, "DirectoryDialog", info, path,
                      stableState);
}

int RecordingUIServices::ShowDialog(UIDialogInfo info, bool stableState,
                                    std::string dontShowAgainKey)
{
    calls_.emplace_back("ShowDialog");
    DialogCall call{info, stableState, dontShowAgainKey, false, false, -1};
    const size_t count = info.buttons.size();
    // A dialog needs one to four buttons. Any other count is recorded as not shown and uses up no
    // queued answer.
    if (count == 0 || count > 4)
    {
        dialogs_.push_back(std::move(call));
        return -1;
    }
    if (!hasMainWindow_)
    {
        call.answer = 0;
        dialogs_.push_back(std::move(call));
        return 0;
    }

    call.shown = true;
    // Stands unless a queued answer names an existing button.
    call.answer = UnscriptedAnswer(info);
    std::optional<bool> tick;
    if (!dialogAnswers_.empty())
    {
        const DialogAnswer answer = dialogAnswers_.front();
        dialogAnswers_.pop_front();
        tick = answer.tick;
        int index = answer.index;
        if (answer.press == Press::Enter)
            index = info.defaultButton;
        else if (answer.press == Press::Escape)
            index = info.cancelButton;
        // An answer that fits no button, such as index 2 with two buttons, is used up all the
        // same; scripted then stays false and the unscripted answer holds. Its tick still applies
        // below.
        if (ValidIndex(index, count))
        {
            call.answer = index;
            call.scripted = true;
        }
    }

    if (!dontShowAgainKey.empty())
    {
        // Looking the key up this way creates it as false, so a shown dialog leaves an entry even
        // when nothing was ticked.
        bool& flag = dontShowAgain_[LowerCase(dontShowAgainKey)];
        if (tick)
            flag = *tick;
    }
    // Read out before the record is moved away.
    const int answer = call.answer;
    dialogs_.push_back(std::move(call));
    return answer;
}

bool RecordingUIServices::GetDontShowAgain(std::string key) const
{
    const auto found = dontShowAgain_.find(LowerCase(key));
    return found != dontShowAgain_.end() && found->second;
}

std::string RecordingUIServices::GetCurrentFileName() const
{
    return currentFileName_;
}

bool RecordingUIServices::StartProgress(int mode, std::string title, bool cancellable,
                                        std::uint32_t unused)
{
    calls_.emplace_back("StartProgress");
    // Recorded ahead of the window check, so refused starts appear in the log too.
    progressStarts_.push_back({mode, title, cancellable, unused, hasMainWindow_});
    if (!hasMainWindow_)
        return false;

    // Only the outermost bar begins a fresh operation. A nested start keeps the ping count and an
    // earlier stop.
    if (bars_.empty())
    {
        stopPressed_ = false;
        pings_ = 0;
    }
    // A bar can be cancelled only if the one below it can: inside a non-cancellable bar, a start
    // with cancellable true still yields a non-cancellable one.
    const bool belowCancellable = bars_.empty() || bars_.back()->IsCancellable();
    bars_.push_back(std::make_unique<RecordingProgressBar>(*this, mode, title,
                                                           cancellable && belowCancellable));
    windowTitle_ = title;
    windowText_.clear();
    windowPercent_ = 0;
    windowValueText_ = ProgressValueText(0.0f);
    RedrawProgress();
    return true;
}

void RecordingUIServices::EndProgress()
{
    calls_.emplace_back("EndProgress");
    ++endProgressCalls_;
    // Destroys the top bar, so pointers to it from GetProgressBar end here. The window fields keep
    // their last contents, and a surplus call is only counted.
    if (!bars_.empty())
        bars_.pop_back();
}

VornProgressBar* RecordingUIServices::GetProgressBar() const
{
    return TopBar();
}

int RecordingUIServices::GetProgressDepth() const
{
    return static_cast<int>(bars_.size());
}

RecordingProgressBar* RecordingUIServices::TopBar() const
{
    return bars_.empty() ? nullptr : bars_.back().get();
}

// Adds a half and cuts off the fraction: 0.125 gives 12.5, then 13.0, so 13. NaN becomes 0 and
// values beyond int are clamped, since casting them would be undefined.
int RecordingUIServices::ProgressPercent(float fraction)
{
    // Written as the window computes it: float product, then + 0.5 in double.
    const double shown = static_cast<double>(fraction * 100) + 0.5;
    if (std::isnan(shown))
        return 0;
    if (shown >= static_cast<double>(INT_MAX))
        return INT_MAX;
    if (shown <= static_cast<double>(INT_MIN))
        return INT_MIN;
    return static_cast<int>(shown);
}

std::string RecordingUIServices::ProgressValueText(float fraction)
{
    return "Progress: " + std::to_string(ProgressPercent(fraction)) + " %";
}

void RecordingUIServices::ShowProgressText(const std::string& text)
{
    windowText_ = text;
}

void RecordingUIServices::ShowProgressValue(float fraction)
{
    const int percent = ProgressPercent(fraction);
    // The text changes only with the whole percentage: 0.50 and 0.504 both give 50, so the second
    // leaves it as it is.
    if (percent == windowPercent_)
        return;
    windowPercent_ = percent;
    windowValueText_ = ProgressValueText(fraction);
}

void RecordingUIServices::CountPing()
{
    ++pings_;
    // A limit of 3 presses stop on the third ping, counted over all nested bars. A negative limit
    // never does.
    if (stopAfterPings_ >= 0 && pings_ >= stopAfterPings_)
        stopPressed_ = true;
}
