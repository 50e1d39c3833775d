#include "edit/panels/NavConsoleControlGroup.h"

#include "VornUI/VornEnterPushedHint.h"
#include "edit/panels/VornMUINavPanel.h"
#include "shell/MainWindow.h"
#include "shell/VornApp.h"

NavConsoleControlGroup::NavConsoleControlGroup(VornMUINavPanel* owner) : panel(owner) {}

NavConsoleControlGroup::~NavConsoleControlGroup() = default;

void NavConsoleControlGroup::Update(unsigned, VornControl*, VornControlHint* hint)
{
    if (dynamic_cast<VornEnterPushedHint*>(hint) == nullptr)
        return;
    VornApp* app = GetVornApp();
    if (MainWindow* main = app != nullptr ? app->GetMainWindow() : nullptr)
        main->SetGLFocus();
}

void NavConsoleControlGroup::ControlSelected(unsigned id, VornControl* control)
{
    if (panel != nullptr)
        panel->OnControlSelected(id, control);
}
