/*
 * Picks the movie panel call by the id of the released button and ignores ids other than close and
 * clear.
 */
#include "browse/panels/MovieControlGroup.h"

#include "browse/panels/VornMoviePanelWidget.h"

MovieControlGroup::~MovieControlGroup() = default;

void MovieControlGroup::ControlUnSelected(unsigned id, VornControl*)
{
    if (id == VornMoviePanelWidget::CloseId)
        panel->ClosePanel();
    else if (id == VornMoviePanelWidget::ClearId)
        panel->ClearMovie();
}
