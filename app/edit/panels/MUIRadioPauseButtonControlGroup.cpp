#include "edit/panels/MUIRadioPauseButtonControlGroup.h"

#include "edit/panels/MUIRadioJumpButton.h"
#include "edit/panels/MUIRadioPauseButton.h"
#include "shell/VornApp.h"

MUIRadioPauseButtonControlGroup::~MUIRadioPauseButtonControlGroup() = default;

void MUIRadioPauseButtonControlGroup::ControlSelected(unsigned, VornControl* control)
{
    VornApp* app = GetVornApp();
    if (app == nullptr)
        return;
    // The start button is a kind of pause button, so it is asked for first.
    if (dynamic_cast<MUIRadioJumpButton*>(control) != nullptr)
        app->ResetBusy();
    else if (dynamic_cast<MUIRadioPauseButton*>(control) != nullptr)
    {
        app->SetPaused(true);
        app->BeginBusy();
    }
}
