/*
 * Answers modal dialogs in place of a user and keeps a record of each. The hook is active from
 * constructor to destructor; wx calls Enter before showing a dialog, and any answer other than
 * wxID_NONE becomes ShowModal's result without the dialog opening.
 */
#include "VornTesting/ModalDialogRecorder.h"

#include <wx/dialog.h>
#include <wx/msgdlg.h>

#include <cstdio>

ModalDialogRecorder::ModalDialogRecorder(int answer, bool echo) : answer_(answer), echo_(echo)
{
    Register();
}

ModalDialogRecorder::~ModalDialogRecorder()
{
    Unregister();
}

int ModalDialogRecorder::Enter(wxDialog* dialog)
{
    Shown shown;
    shown.title = dialog->GetTitle().utf8_string();
    shown.style = dialog->GetWindowStyleFlag();
    shown.hasParent = dialog->GetParent() != nullptr;
    if (const auto* box = dynamic_cast<wxMessageDialogBase*>(dialog))
    {
        shown.isMessageBox = true;
        shown.message = box->GetMessage().utf8_string();
        // Replaces the window style taken above with the flags of the message box.
        shown.style = box->GetMessageDialogStyle();
    }
    if (echo_)
    {
        std::fprintf(stderr, "[modal] %s\n%s\n", shown.title.c_str(), shown.message.c_str());
        std::fflush(stderr);
    }
    shown_.push_back(std::move(shown));
    return answer_;
}
