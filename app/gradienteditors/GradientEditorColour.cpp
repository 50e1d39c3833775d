#include "gradienteditors/GradientEditorColour.h"

#include "VornUI/ColourControl.h"
#include "VornUI/ColourPicker.h"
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
    // A key's channels are its number rows' 0 ... 1.
    picker->GetPicker()->SetRange(Color(0.0, 0.0, 0.0), Color(1.0, 1.0, 1.0));
    if (picker->ShowModalAtMouse())
        colour = picker->GetColour();
    picker->Destroy();
    if (switchOff)
        keys->SetEnabled(true);
}
