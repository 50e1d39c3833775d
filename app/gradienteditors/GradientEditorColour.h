#pragma once

#include "VornUI/GradientControl.h"

// The gradient editor's control: a key's colour is chosen in the colour
// picker dialog, opened over the editor.
class GradientEditorColour : public GradientControl
{
public:
    // colour is changed only when the picker ends with OK.
    void PickColour(int, int, Color& colour) override;
};
