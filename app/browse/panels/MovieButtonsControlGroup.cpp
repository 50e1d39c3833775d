/*
 * Runs the transport as a small state machine over the recording and playing flags. A press
 * reaches Act when nothing runs, or when a jump button has just ended what ran; letting go of Play
 * or Record while either flag is up stops the transport too.
 */
#include "browse/panels/MovieButtonsControlGroup.h"

#include "browse/panels/VornMoviePanelWidget.h"

MovieButtonsControlGroup::~MovieButtonsControlGroup() = default;

namespace
{
bool IsJump(unsigned id)
{
    return id == VornMoviePanelWidget::GoToStartId || id == VornMoviePanelWidget::GoToEndId;
}
} // namespace

void MovieButtonsControlGroup::ControlSelected(unsigned id, VornControl* control)
{
    // This test comes first, so a finished duration edit leaves a running recording or playback
    // alone.
    if (panel->IsDurationField(control))
    {
        panel->CommitDuration();
        return;
    }
    if (recording)
    {
        SetOnControl(VornMoviePanelWidget::RecordId, false, nullptr);
        recording = false;
        panel->StopTransport();
        // Pressing Play while recording stops the recording, puts both buttons off and returns, so
        // playback needs a second press.
        if (id == VornMoviePanelWidget::PlayId)
            SetOnControl(VornMoviePanelWidget::PlayId, false, nullptr);
        if (!IsJump(id))
            return;
    }
    else if (playing)
    {
        SetOnControl(VornMoviePanelWidget::PlayId, false, nullptr);
        if (id == VornMoviePanelWidget::RecordId)
            SetOnControl(VornMoviePanelWidget::RecordId, false, nullptr);
        playing = false;
        panel->StopTransport();
        if (!IsJump(id))
            return;
    }
    Act(id);
}

void MovieButtonsControlGroup::Act(unsigned id)
{
    switch (id)
    {
    case VornMoviePanelWidget::GoToStartId:
        panel->GoToStart();
        break;
    case VornMoviePanelWidget::RewindId:
        panel->PrevFrame();
        break;
    case VornMoviePanelWidget::PlayId:
        panel->StartPlay();
        playing = true;
        break;
    case VornMoviePanelWidget::RecordId:
        // Unlike playing in the case above, the recording flag is not raised here; SetRecording is
        // the call that raises it.
        panel->StartRecording();
        break;
    case VornMoviePanelWidget::ForwardId:
        panel->NextFrame();
        break;
    case VornMoviePanelWidget::GoToEndId:
        panel->GoToEnd();
        break;
    default:
        break;
    }
}

void MovieButtonsControlGroup::ControlUnSelected(unsigned id, VornControl*)
{
    if (!recording && !playing)
        return;
    if (id == VornMoviePanelWidget::PlayId || id == VornMoviePanelWidget::RecordId)
    {
        panel->StopTransport();
        recording = playing = false;
    }
}
