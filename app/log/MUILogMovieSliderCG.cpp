/*
 * Passes each drag of a VornSlider to the editor as a seek; other controls are ignored.
 */
#include "log/MUILogMovieSliderCG.h"

#include "VornUI/VornSlider.h"
#include "log/VornMUILogEdit.h"

MUILogMovieSliderCG::~MUILogMovieSliderCG() = default;

void MUILogMovieSliderCG::ControlDrag(unsigned, VornControl* control)
{
    if (auto* slider = dynamic_cast<VornSlider*>(control))
        editor->SeekMovie(slider->GetValue());
}
