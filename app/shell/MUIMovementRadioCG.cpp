/*
 * Translates a chosen tool button into calls on the application, for cursor and transform tool,
 * and on the main window, for navigation mode. Ids outside the known tools go to the owner's
 * StartCreate instead. Nothing happens without a main window.
 */
#include "shell/MUIMovementRadioCG.h"

#include "VornCore/Core.h"
#include "edit/panels/VornMUIHQ.h"
#include "edit/panels/VornNavModeButton.h"
#include "services/App.h"
#include "shell/MainWindow.h"
#include "shell/VornApp.h"

namespace
{
// A model with three speeds: the button's chosen speed picks one of the
// three modes from first on; a plain button gives the model's own mode, a
// speed outside the list nothing (0).
int SpeedMode(VornControl* control, int plainMode, int firstMode)
{
    auto* button = dynamic_cast<VornNavModeButton*>(control);
    if (button == nullptr)
        return plainMode;
    const int speed = button->GetSelected();
    // With firstMode 4, speed 2 gives mode 6; with firstMode 8, speed 0 gives mode 8.
    return speed >= 0 && speed <= 2 ? firstMode + speed : 0;
}
} // namespace

MUIMovementRadioCG::~MUIMovementRadioCG() = default;

void MUIMovementRadioCG::ControlSelected(unsigned id, VornControl* control)
{
    VornApp* app = GetVornApp();
    MainWindow* main = app->GetMainWindow();
    if (main == nullptr)
        return;
    if (owner != nullptr)
        owner->DropPendingObject();
    // Both are reset before the switch, so walking, flying and UFO movement do not keep the
    // previous tool's cursor or transform.
    app->SetArrowCursor();
    app->SetTransformTool(0);
    int mode = 0;
    switch (id)
    {
    case VornMUIHQ::ScaleTool:
        app->SetScaleCursor();
        app->SetTransformTool(3);
        mode = 2;
        break;
    case VornMUIHQ::TranslateTool:
        app->SetTranslateCursor();
        app->SetTransformTool(2);
        mode = 2;
        break;
    case VornMUIHQ::RotateTool:
        app->SetRotateCursor();
        app->SetTransformTool(1);
        mode = 2;
        break;
    case VornMUIHQ::WalkTool:
        mode = 1;
        break;
    case VornMUIHQ::FlyTool:
        mode = SpeedMode(control, 3, 4);
        break;
    case VornMUIHQ::UFOTool:
        mode = SpeedMode(control, 7, 8);
        break;
    case VornMUIHQ::SelectTool:
        app->SetSelectCursor();
        mode = 2;
        break;
    default:
        if (owner != nullptr)
            owner->StartCreate(id);
        // Creating an object leaves the navigation mode alone, although the cursor and transform
        // tool are already reset.
        return;
    }
    // Zero comes from a speed outside the list and keeps the present mode.
    if (mode != 0)
        main->SetNavMode(mode);
}
