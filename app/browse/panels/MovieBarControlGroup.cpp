/*
 * Forwards the time line's events to the movie panel and keeps no playback state of its own.
 * Presses and releases are filtered by the knob's id, while the three drag handlers ignore theirs,
 * because the handler called already tells what was dragged.
 */
#include "browse/panels/MovieBarControlGroup.h"

#include "browse/panels/VornMoviePanelWidget.h"

namespace
{
// The id the bar reports its knob's press and release with.
constexpr unsigned KnobId = 102;
} // namespace

MovieBarControlGroup::~MovieBarControlGroup() = default;

void MovieBarControlGroup::ControlSelected(unsigned id, VornControl*)
{
    if (id == KnobId)
        panel->KnobPressed();
}

void MovieBarControlGroup::ControlUnSelected(unsigned id, VornControl*)
{
    if (id == KnobId)
        panel->KnobReleased();
}

void MovieBarControlGroup::TimeDrag(unsigned, VornControl*) { panel->KnobDragged(); }

void MovieBarControlGroup::StartTimeDrag(unsigned, VornControl*) { panel->StartMarkerDragged(); }

void MovieBarControlGroup::EndTimeDrag(unsigned, VornControl*) { panel->EndMarkerDragged(); }
