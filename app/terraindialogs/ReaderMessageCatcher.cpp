/*
 * Stands in for the program's UI services during one scope, storing dialog messages and answering
 * those dialogs itself. The constructor puts it in place and the destructor restores the previous
 * services; Reason joins what was stored in between. The other calls are forwarded, or answered
 * with false, empty, null or 0 when there were no services before.
 */
#include "terraindialogs/ReaderMessageCatcher.h"

// The old services are fetched before this object replaces them; otherwise it would forward to
// itself.
ReaderMessageCatcher::ReaderMessageCatcher() : previous(GetGlobalUIServices()) { SetGlobalUIServices(this); }

// Nested catchers must end in reverse order, as each puts back what it found.
ReaderMessageCatcher::~ReaderMessageCatcher() { SetGlobalUIServices(previous); }

std::string ReaderMessageCatcher::Reason() const
{
    std::string reason;
    // The break goes between messages only: "a" and "b" give "a", a line break, "b".
    for (const std::string& message : messages)
        reason += (reason.empty() ? "" : "\n") + message;
    return reason;
}

void ReaderMessageCatcher::BusyCursor(bool on, bool stableState)
{
    if (previous != nullptr)
        previous->BusyCursor(on, stableState);
}

bool ReaderMessageCatcher::FileDialog(UIFileDialogInfo& info, std::string& path, bool stableState)
{
    return previous != nullptr && previous->FileDialog(info, path, stableState);
}

bool ReaderMessageCatcher::DirectoryDialog(UIFileDialogInfo& info, std::string& path, bool stableState)
{
    return previous != nullptr && previous->DirectoryDialog(info, path, stableState);
}

int ReaderMessageCatcher::ShowDialog(UIDialogInfo info, bool, std::string)
{
    if (!info.message.empty())
        messages.push_back(info.message);
    // A dialog with no buttons or more than four gets -1, though its message has already been
    // kept.
    if (info.buttons.empty() || info.buttons.size() > 4)
        return -1;
    return info.defaultButton >= 0 ? info.defaultButton : 0;
}

bool ReaderMessageCatcher::GetDontShowAgain(std::string key) const
{
    return previous != nullptr && previous->GetDontShowAgain(key);
}

std::string ReaderMessageCatcher::GetCurrentFileName() const
{
    return previous != nullptr ? previous->GetCurrentFileName() : std::string();
}

bool ReaderMessageCatcher::StartProgress(int mode, std::string title, bool cancellable, std::uint32_t unused)
{
    return previous != nullptr && previous->StartProgress(mode, title, cancellable, unused);
}

void ReaderMessageCatcher::EndProgress()
{
    if (previous != nullptr)
        previous->EndProgress();
}

VornProgressBar* ReaderMessageCatcher::GetProgressBar() const
{
    return previous != nullptr ? previous->GetProgressBar() : nullptr;
}

int ReaderMessageCatcher::GetProgressDepth() const { return previous != nullptr ? previous->GetProgressDepth() : 0; }
