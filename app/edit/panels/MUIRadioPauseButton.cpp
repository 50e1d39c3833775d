/*
 * Keeps a radio button in step with the program's paused state: Create registers it with the
 * application's control group and sets its first state, OnUpdate follows later hints, and the
 * destructor deregisters it.
 */
#include "edit/panels/MUIRadioPauseButton.h"

#include "edit/panels/MUIRadioPauseButtonControlGroup.h"
#include "shell/AppHints.h"
#include "shell/VornApp.h"

MUIRadioPauseButton::MUIRadioPauseButton() = default;

MUIRadioPauseButton::~MUIRadioPauseButton()
{
    if (registered && GetVornApp() != nullptr)
        GetVornApp()->GetControlGroup().DeRegister(static_cast<VornControl*>(this));
}

bool MUIRadioPauseButton::Create(const VornwxBitmapCache* images, int x, int y, wxWindow* parent)
{
    // Made before the base Create, which is handed a raw pointer to it.
    ownGroup = std::make_unique<MUIRadioPauseButtonControlGroup>();
    if (!VornRadioButton::Create(images, x, y, parent, -1, ownGroup.get(), 0))
        return false;
    VornApp* app = GetVornApp();
    if (app != nullptr)
    {
        registered = app->GetControlGroup().Register(static_cast<VornControl*>(this));
        // While the program runs IsPaused is false, which equals the start button's OnWhenPaused,
        // so that button is on.
        SetOn(app->IsPaused() == OnWhenPaused());
    }
    return true;
}

void MUIRadioPauseButton::OnUpdate(unsigned, VornControl*, VornControlHint* hint)
{
    if (dynamic_cast<PauseTextHint*>(hint) != nullptr)
        SetOn(OnWhenPaused());
    else if (dynamic_cast<UnPauseTextHint*>(hint) != nullptr)
        SetOn(!OnWhenPaused());
    else
        return;
    Refresh(false);
}
