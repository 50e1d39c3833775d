#include "browse/BUIRadioStatusControlGroup.h"

#include "browse/BrowseIds.h"
#include "browse/VornBUIHQ.h"
#include "edit/panels/VornNavModeButton.h"
#include "shell/VornApp.h"

namespace
{
// The first navigation mode of a model with speeds plus the chosen speed;
// 0 when the control is no speed button or no speed is chosen.
int SpeedMode(int firstMode, VornControl* control)
{
    auto* button = dynamic_cast<VornNavModeButton*>(control);
    if (button == nullptr)
        return 0;
    const int speed = button->GetSelected();
    return speed >= 0 && speed <= 2 ? firstMode + speed : 0;
}
} // namespace

BUIRadioStatusControlGroup::~BUIRadioStatusControlGroup() = default;

void BUIRadioStatusControlGroup::ControlSelected(unsigned id, VornControl* control)
{
    if (owner == nullptr || GetVornApp()->GetMainWindow() == nullptr)
        return;
    int mode = 0;
    switch (id)
    {
    case BUI_WALK:
        mode = 1;
        break;
    case BUI_SELECT:
        mode = 2;
        break;
    case BUI_FLY:
        mode = SpeedMode(4, control);
        break;
    case BUI_UFO:
        mode = SpeedMode(8, control);
        break;
    default:
        break;
    }
    if (mode != 0)
        owner->SetNavMode(mode);
}
