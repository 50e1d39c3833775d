/*
 * Passes a dragged slider's value to the log panel's SeekMovie; drags from controls that are not a
 * VornSlider are ignored.
 */
#include "browse/panels/BUILogMovieSliderCG.h"

#include "VornUI/VornSlider.h"
#include "browse/panels/VornLogPanelWidget.h"

BUILogMovieSliderCG::BUILogMovieSliderCG(VornLogPanelWidget* owner) : panel(owner) {}

BUILogMovieSliderCG::~BUILogMovieSliderCG() = default;

void BUILogMovieSliderCG::ControlDrag(unsigned, VornControl* control)
{
    if (auto* slider = dynamic_cast<VornSlider*>(control))
        panel->SeekMovie(slider->GetValue());
}
