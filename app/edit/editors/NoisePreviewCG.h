/*
 * Passes button presses in the noise preview on to its window.
 */
#pragma once

#include "VornUI/VornControlGroup.h"

class NoisePreviewWindow;

// The zoom buttons of the noise preview.
class NoisePreviewCG : public VornControlGroup
{
public:
    enum
    {
        ZoomInId = 1,
        ZoomOutId = 2
    };

    explicit NoisePreviewCG(NoisePreviewWindow* preview);

    using VornControlGroup::ControlSelected;
    void ControlSelected(unsigned id, VornControl* control) override;

private:
    // Not owned: the window owns this group and outlives it.
    NoisePreviewWindow* preview;
};
