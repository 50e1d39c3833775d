/*
 * Treats a press by state: a button that is on defers to the list button, one that is off selects
 * itself in its group.
 */
#include "edit/panels/VornNavModeButton.h"

#include "VornUI/VornControlGroup1ofN.h"

VornNavModeButton::~VornNavModeButton() = default;

void VornNavModeButton::OnMouseButton()
{
    if (GetOn())
    {
        VornListButton::OnMouseButton();
        return;
    }
    if (GetButtonDown() || !GetMouseOver() || !GetMouseDown())
        return;
    SetOn(true);
    // Group callbacks may destroy this button, so members are untouched once the token expires.
    const auto alive = Watch();
    if (auto* radios = dynamic_cast<VornControlGroup1ofN*>(GetGroup()))
    {
        radios->SetOnAll(this, false, nullptr);
        if (alive.expired())
            return;
        radios->ControlSelected(GetId(), this);
        if (alive.expired())
            return;
    }
    Refresh(false);
}
