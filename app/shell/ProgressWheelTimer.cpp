/*
 * Asks for a repaint only while OnDraw's recorded phase is out of date.
 */
#include "shell/ProgressWheelTimer.h"

#include "shell/ProgressBarWidget.h"

void ProgressWheelTimer::Notify()
{
    if (widget->IsWheelMode() && widget->GetWheelPhase() != widget->GetLastPhase())
        widget->Refresh(false);
}
