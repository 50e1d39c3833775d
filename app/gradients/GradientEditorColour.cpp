/*
 * Lets the user pick a key's colour in a modal dialog that starts from the current one.
 */
#include "gradients/GradientEditorColour.h"

#include "materials/VornMUIColourPicker.h"

void GradientEditorColour::PickColour(int, int, Color& colour)
{
    auto* picker = new VornMUIColourPicker;
    if (!picker->Create(GetParent(), -1, wxPoint(100, 100)))
    {
        // A failed Create may still have made a window, which has to go through Destroy; an object
        // without one is simply deleted.
        if (picker->GetHandle() != nullptr)
            picker->Destroy();
        else
            delete picker;
        return;
    }
    picker->SetColour(colour);
    if (picker->ShowModalAtMouse())
        colour = picker->GetColour();
    picker->Destroy();
}
