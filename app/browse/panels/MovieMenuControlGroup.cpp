/*
 * Sends a selected menu choice to the movie panel by its id. The release it reacts to carries the
 * Process button's own id, not that of a choice.
 */
#include "browse/panels/MovieMenuControlGroup.h"

#include "browse/panels/VornMoviePanelWidget.h"

MovieMenuControlGroup::~MovieMenuControlGroup() = default;

void MovieMenuControlGroup::ControlSelected(unsigned id, VirtualControl*)
{
    if (id == VornMoviePanelWidget::AddLogEntryId)
        panel->AddMovieLogEntry();
    else if (id == VornMoviePanelWidget::AddRenderJobId)
        panel->AddMovieRenderJob();
}

void MovieMenuControlGroup::ControlUnSelected(unsigned id, VirtualControl*)
{
    if (id == VornMoviePanelWidget::ProcessId)
        panel->ResetProcessButton();
}
