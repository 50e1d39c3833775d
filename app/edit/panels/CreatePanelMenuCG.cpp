/*
 * Routes the menu's selections to the create panel and its closing to the panel's menu button.
 * Both kinds of control end in the same two handlers, so only the id decides what happens.
 */
#include "edit/panels/CreatePanelMenuCG.h"

#include "edit/panels/VornMUICreatePanel.h"
#include "shell/MainWindow.h"
#include "shell/VornApp.h"
#include "VornCore/HelperObject.h"

namespace
{
bool HasManager()
{
    VornApp* app = GetVornApp();
    MainWindow* main = app != nullptr ? app->GetMainWindow() : nullptr;
    return main != nullptr && main->GetMUIHQ() != nullptr;
}
} // namespace

void CreatePanelMenuCG::ControlSelected(unsigned id, VirtualControl*) { Command(id); }

void CreatePanelMenuCG::ControlSelected(unsigned id, VornControl*) { Command(id); }

void CreatePanelMenuCG::ControlUnSelected(unsigned id, VirtualControl*) { Closed(id); }

void CreatePanelMenuCG::ControlUnSelected(unsigned id, VornControl*) { Closed(id); }

void CreatePanelMenuCG::Command(unsigned id)
{
    if (panel == nullptr || !HasManager())
        return;
    switch (id)
    {
    case LibraryPrimitive:
        panel->LoadLibraryPrimitive();
        break;
    case ImportMesh:
        panel->ImportMesh();
        break;
    // The menu's own id 103 is swapped for the object's ID here. Before the double colon the name
    // is looked up as a type, so the enumerator of the same name does not get in the way.
    case RiverScatterfall:
        panel->ResetMenuButton();
        panel->StartCreate(RiverScatterfall::ID);
        break;
    case MenuId:
        break;
    // Other ids go to StartCreate unchanged, so such a menu entry must use the id of the object it
    // creates.
    default:
        panel->ResetMenuButton();
        panel->StartCreate(id);
        break;
    }
}

void CreatePanelMenuCG::Closed(unsigned id)
{
    if (id == MenuId && panel != nullptr)
        panel->ResetMenuButton();
}
