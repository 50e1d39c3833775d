#include "VornOhNo/ErrorReports.h"

#include "VornOhNo/UIDialogInfo.h"
#include "VornOhNo/UIServices.h"

#include <wx/app.h>
#include <wx/msgdlg.h>

#include <cstdio>
#include <cstdlib>

namespace
{
// Reports may carry bytes that are not UTF-8 (file names from elsewhere);
// show them byte for byte rather than as an empty text.
wxString ToWx(const std::string& text)
{
    wxString converted = wxString::FromUTF8(text);
    if (converted.empty() && !text.empty())
        converted = wxString(text.data(), wxConvISO8859_1, text.size());
    return converted;
}

void ShowReport(const std::string& title, const std::string& message)
{
    if (UIServices* services = GlobalUIServicesObject)
    {
        services->ShowDialog(UIDialogInfo::OkDialog(message, title, 0), false, std::string());
        return;
    }

    // A modal box needs a running GUI; without one it would never be answered.
    if (wxTheApp == nullptr || !wxTheApp->IsGUI())
    {
        std::fprintf(stderr, "%s\n%s\n", title.c_str(), message.c_str());
        std::fflush(stderr);
        return;
    }

    wxMessageDialog box(nullptr, ToWx(message), ToWx(title), wxOK | wxCENTRE);
    box.ShowModal();
}
} // namespace

void WarningMessage(const std::string& title, const std::string& message)
{
    ShowReport(title, message);
}

void ErrorMessage(const std::string& title, const std::string& message)
{
    ShowReport(title, message);
    dprintf("VornErrorMessage (VornOhNo) is exiting the process in response to a critical "
            "failure.\nSorry it didn't work out, Bye.\n:");
    std::exit(-1);
}

void FatalError(const std::string& title, const std::string& message)
{
    ErrorMessage(title, message);
}

int dprintf(const char*, ...)
{
    return 0;
}

bool InMacOSX()
{
    return false;
}
