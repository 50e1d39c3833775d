/*
 * Turns a button press into a confirmed clean. The control is looked up as a row of the panel, the
 * row gives the cleaner, and its warning, its clean and the closing report follow in that order.
 */
#include "materialeditors/NodeJanitorControlGroup.h"

#include "materialeditors/NodeJanitor.h"

#include "VornOhNo/UIServices.h"

#include <string>

namespace
{
constexpr int CancelButton = 1;
}

NodeJanitorControlGroup::NodeJanitorControlGroup(NodeJanitor* owner) : janitor(owner) {}

void NodeJanitorControlGroup::ControlSelected(unsigned, VornControl* control)
{
    const int row = janitor->RowOf(control);
    UIServices* services = GetGlobalUIServices();
    // Cleaning cannot be undone, so without a way to ask nothing is cleaned.
    if (row < 0 || services == nullptr)
        return;
    const NodeJanitor::Cleaner& cleaner = NodeJanitor::Cleaners()[static_cast<size_t>(row)];
    // A switched-off warning skips the dialog and goes straight to the clean; otherwise only the
    // cancel answer stops it.
    if (!services->GetDontShowAgain(cleaner.key) &&
        services->ShowDialog(UIDialogInfo::OkCancelDialog(cleaner.warning, "Warning!"), true, cleaner.key) ==
            CancelButton)
        return;
    cleaner.clean();
    // The answer is ignored, as the clean has already run.
    if (!services->GetDontShowAgain(NodeJanitor::DoneKey))
        services->ShowDialog(UIDialogInfo::OkCancelDialog("Node Cleaning Complete.", "Cleaning Complete."), true,
                             NodeJanitor::DoneKey);
}
