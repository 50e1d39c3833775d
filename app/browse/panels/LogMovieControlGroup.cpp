/*
 * Starts the entry's movie when play is pressed and stops it when play is released. The start and
 * end buttons act on release, and switch the play toggle off before the panel moves to that end of
 * the movie.
 */
#include "browse/panels/LogMovieControlGroup.h"

#include "browse/panels/VornLogPanelWidget.h"

LogMovieControlGroup::LogMovieControlGroup(VornLogPanelWidget* owner) : panel(owner) {}

LogMovieControlGroup::~LogMovieControlGroup() = default;

void LogMovieControlGroup::ControlSelected(unsigned id, VornControl*)
{
    if (id == VornLogPanelWidget::PlayId)
        panel->PlayEntryMovie();
}

void LogMovieControlGroup::ControlUnSelected(unsigned id, VornControl*)
{
    switch (id)
    {
    case VornLogPanelWidget::MovieStartId:
        PlayToggleOff();
        panel->GoToMovieStart();
        break;
    case VornLogPanelWidget::PlayId:
        panel->StopEntryMovie();
        PlayToggleOff();
        break;
    case VornLogPanelWidget::MovieEndId:
        PlayToggleOff();
        panel->GoToMovieEnd();
        break;
    default:
        break;
    }
}

// Shared by the three releases handled above, so the toggle is switched off whichever button was
// used.
void LogMovieControlGroup::PlayToggleOff() { SetOnControl(VornLogPanelWidget::PlayId, false, nullptr); }
