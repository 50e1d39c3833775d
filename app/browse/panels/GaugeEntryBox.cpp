#include "browse/panels/GaugeEntryBox.h"

#include <utility>

#include "VornOhNo/ErrorReports.h"

GaugeEntryBox::GaugeEntryBox(std::string boxTitle, Check boxCheck)
    : title(std::move(boxTitle)), check(std::move(boxCheck))
{
}

GaugeEntryBox::~GaugeEntryBox() = default;

bool GaugeEntryBox::AcceptCommit(const std::string& typed)
{
    // The message takes the focus away, which commits again: that commit is
    // refused quietly, so the user is told once.
    if (warning)
        return false;
    const std::string problem = check ? check(typed) : std::string();
    if (problem.empty())
        return true;
    warning = true;
    WarningMessage(title, problem);
    warning = false;
    return false;
}
