/*
 * Failure text goes to whichever outlet is installed at the time of the call; the dialog takes
 * message before title, the warning title first.
 */
#include "ImageFailureReport.h"

#include "VornOhNo/ErrorReports.h"
#include "VornOhNo/UIDialogInfo.h"
#include "VornOhNo/UIServices.h"

void ReportImageFailure(const std::string& title, const std::string& message, bool stableState)
{
    if (UIServices* services = GlobalUIServicesObject)
        services->ShowDialog(UIDialogInfo::OkDialog(message, title, 0), stableState, std::string());
    else
        WarningMessage(title, message);
}
