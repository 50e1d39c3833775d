#include "edit/panels/NavConsoleControlGroup.h"

#include "VornUI/VornEnterPushedHint.h"
#include "edit/panels/VornMUINavPanel.h"
#include "shell/MainWindow.h"
#include "shell/VornApp.h"

NavConsoleControlGroup::NavConsoleControlGroup(VornMUINavPanel* owner) : panel(owner) {}

NavConsoleControlGroup::~NavConsoleControlGroup() = default;

void NavConsoleControlGroup::Update(unsigned, VornControl*, VornControlHint* hint)
{
    if (dynamic_cast<VornEnterPushedHint*>(hint) == nullptr || panel == nullptr)
        return;
    // After the edit has finished its commit: taking its focus away now would
    // commit the same text a second time, and a corrected value the console
    // wrote back, rounded for display, would move the camera again.
    panel->CallAfter([] {
        VornApp* app = GetVornApp();
        if (MainWindow* main = app != nullptr ? app->GetMainWindow() : nullptr)
            main->SetGLFocus();
    });
}

void NavConsoleControlGroup::ControlSelected(unsigned id, VornControl* control)
{
    if (panel != nullptr)
        panel->OnControlSelected(id, control);
}
