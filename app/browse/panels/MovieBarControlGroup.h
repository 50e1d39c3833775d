#pragma once

#include "VornUI/VornMovieBarCG.h"

class VornMoviePanelWidget;

// The movie panel's time line: the knob pauses playback while held and
// seeks while dragged; the markers set the played range.
class MovieBarControlGroup : public VornMovieBarCG
{
public:
    explicit MovieBarControlGroup(VornMoviePanelWidget* panel) : panel(panel) {}
    ~MovieBarControlGroup() override;

    using VornMovieBarCG::ControlSelected;
    using VornMovieBarCG::ControlUnSelected;
    void ControlSelected(unsigned id, VornControl* control) override;
    void ControlUnSelected(unsigned id, VornControl* control) override;
    void TimeDrag(unsigned id, VornControl* bar) override;
    void StartTimeDrag(unsigned id, VornControl* bar) override;
    void EndTimeDrag(unsigned id, VornControl* bar) override;

private:
    VornMoviePanelWidget* panel;
};
