#pragma once

#include <wx/timer.h>

class ProgressBarWidget;

// Turns the progress widget's wheel: each tick repaints the widget when
// the wheel has reached another phase.
class ProgressWheelTimer : public wxTimer
{
public:
    explicit ProgressWheelTimer(ProgressBarWidget* widget) : widget(widget) {}

    void Notify() override;

private:
    ProgressBarWidget* widget;
};
