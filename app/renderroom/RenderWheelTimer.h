#pragma once

#include <wx/timer.h>

class VornRenderCallBack;

// Ticks while a status text with the wheel marker is shown; each tick lets
// the callback show the wheel's next phase when one is due.
class RenderWheelTimer : public wxTimer
{
public:
    static constexpr int TickMs = 50;

    explicit RenderWheelTimer(VornRenderCallBack* owner);
    void Notify() override;

private:
    VornRenderCallBack* owner;
};
