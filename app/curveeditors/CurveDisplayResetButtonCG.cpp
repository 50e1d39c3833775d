/*
 * Applies a pressed button to the display's current curve, if that curve is editable. Clearing
 * goes through the display, but a flip changes the curve directly, so the display must then follow
 * the new point order before it remaps and repaints. Other controls of the group, such as the
 * number boxes, change nothing here.
 */
#include "curveeditors/CurveDisplayResetButtonCG.h"

#include "VornCore/Curve.h"
#include "VornUI/VornPushButton.h"
#include "curveeditors/CurveDisplayControl.h"
#include "curveeditors/CurveEditControl.h"

void CurveDisplayResetButtonCG::ControlSelected(unsigned id, VornControl* control)
{
    VornControlGroup::ControlSelected(id, control);
    CurveDisplayControl* display = panel != nullptr ? panel->GetDisplay() : nullptr;
    if (display == nullptr || control == nullptr || !display->IsCurrentEditable())
        return;
    if (control == panel->GetClearCurveButton())
    {
        display->ClearCurve();
        return;
    }
    const bool horizontal = control == panel->GetFlipHorizontalButton();
    if (!horizontal && control != panel->GetFlipVerticalButton())
        return;
    if (horizontal)
        display->GetCurrent()->InvertHorizontal();
    else
        display->GetCurrent()->InvertVertical();
    display->FollowCurveOrder();
    display->UpdateMapping();
    display->Refresh(false);
}
