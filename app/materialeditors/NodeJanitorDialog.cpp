/*
 * Wraps the cleaning panel in a modal dialog. Open gets the dialog from the main window, runs it
 * and destroys it, while BuildContents creates the window and then places the panel inside it.
 */
#include "materialeditors/NodeJanitorDialog.h"

#include "materialeditors/NodeJanitor.h"
#include "shell/BusyScope.h"
#include "shell/MainWindow.h"
#include "shell/VornApp.h"

#include "VornUI/VornPushButton.h"

namespace
{
// The panel is 320 wide, so 16 + 320 + 16 gives 352; below it 246 - 70 - 140 leaves 36 pixels.
constexpr int DialogWidth = 352;
constexpr int DialogHeight = 246;
constexpr int PanelX = 16;
constexpr int PanelY = 70;
} // namespace

void NodeJanitorDialog::Open()
{
    // Lives to the end of the function, so the busy state covers the whole modal run.
    const BusyScope busy;
    VornApp* app = GetVornApp();
    MainWindow* main = app != nullptr ? app->GetMainWindow() : nullptr;
    NodeJanitorDialog* dialog = main != nullptr ? main->CreateNodeJanitorDialog() : nullptr;
    if (dialog == nullptr)
        return;
    dialog->ShowModal();
    dialog->Destroy();
}

NodeJanitorDialog::NodeJanitorDialog() = default;

NodeJanitorDialog::~NodeJanitorDialog() = default;

bool NodeJanitorDialog::BuildContents(wxWindow* parent, const wxPoint& position)
{
    SetIconDivider(true);
    const bool made = Create(parent, -1, "Node Janitor", "mui_dialog_icon_rubbin.sts", position,
                             wxSize(DialogWidth, DialogHeight));
    // The panel needs a real parent window, so the handle is checked before the panel is made.
    if (GetHandle() == nullptr)
        return false;
    janitor = new NodeJanitor(PanelX, PanelY, this);
    // Cleaning has no undo, so there is nothing to cancel: only OK closes.
    if (VornPushButton* cancel = GetCancelButton())
        cancel->Hide();
    return made;
}
