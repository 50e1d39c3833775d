#include "gradienteditors/GradientEditorColour.h"

#include "VornUI/ColourControl.h"
#include "materialeditors/VornMUIColourPicker.h"
#include "shell/WindowDisposal.h"

void GradientEditorColour::PickColour(int, int, Color& colour)
{
    auto* picker = new VornMUIColourPicker;
    if (!picker->Create(GetParent(), -1, wxPoint(100, 100)))
    {
        DisposeWindow(picker);
        return;
    }
    // The press on the key editor that asked for the colour is released in
    // the picker: switched off meanwhile, the key editor forgets it, so the
    // next press there is a press again.
    ColourControl* keys = GetKeyEditor();
    const bool switchOff = keys != nullptr && keys->GetEnabled();
    if (switchOff)
        keys->SetEnabled(false);
    picker->SetColour(colour);
    if (picker->ShowModalAtMouse())
        colour = picker->GetColour();
    picker->Destroy();
    if (switchOff)
        keys->SetEnabled(true);
}
