#pragma once

#include <wx/modalhook.h>

#include <string>
#include <vector>

class wxDialog;

// While alive, answers every wx modal dialog (message boxes included) with a
// fixed id instead of showing it, and records what would have been shown.
// With echo set it also writes each title and message to standard error,
// which death tests can match.
class ModalDialogRecorder : public wxModalDialogHook
{
public:
    struct Shown
    {
        std::string title;
        std::string message; // message boxes only
        long style = 0;
        bool hasParent = false;
        bool isMessageBox = false;
    };

    explicit ModalDialogRecorder(int answer, bool echo = false);
    ~ModalDialogRecorder() override;

    const std::vector<Shown>& Dialogs() const { return shown_; }

protected:
    int Enter(wxDialog* dialog) override;

private:
    const int answer_;
    const bool echo_;
    std::vector<Shown> shown_;
};
