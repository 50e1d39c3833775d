/*
 * Turns a press on one of the four tool buttons into SetTool with that button's place in a fixed
 * array, once the base group has handled the selection; without a panel or display the tool stays
 * as it is.
 */
#include "curveeditors/CurveDisplayRadioCG.h"

#include "VornUI/VornRadioButton.h"
#include "curveeditors/CurveDisplayControl.h"
#include "curveeditors/CurveEditControl.h"

void CurveDisplayRadioCG::ControlSelected(unsigned id, VornControl* control)
{
    VornControlGroup1ofN::ControlSelected(id, control);
    if (panel == nullptr || panel->GetDisplay() == nullptr || control == nullptr)
        return;
    const VornControl* const buttons[] = {panel->GetMovePointsButton(), panel->GetAddPointButton(),
                                          panel->GetRemovePointButton(), panel->GetBreakTangentButton()};
    for (int tool = 0; tool < 4; ++tool)
        if (buttons[tool] == control)
        {
            panel->GetDisplay()->SetTool(tool);
            return;
        }
}
