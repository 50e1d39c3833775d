#pragma once

#include "VornCore/RenderCallback.h"
#include "renderroom/RenderClock.h"

#include <memory>
#include <string>

class BaseRenderImageWindow;
class RenderWheelTimer;

// The program's side of a running render: finished rectangles go to one
// render image window, texts and percentages to the current mode's status
// display, and the user's pause and stop reach the renderer through the
// answers. It keeps the interface alive by turning the event loop at most
// every 500 ms (at once from YieldNow), on the interface thread.
class VornRenderCallBack : public RenderCallback
{
public:
    static constexpr long long YieldStepMs = 500;
    static constexpr int PausedSleepMs = 100;

    explicit VornRenderCallBack(BaseRenderImageWindow* window, RenderClock clock = SteadyRenderClock());
    ~VornRenderCallBack() override;
    VornRenderCallBack(const VornRenderCallBack&) = delete;
    VornRenderCallBack& operator=(const VornRenderCallBack&) = delete;

    int TimeToYield() override;
    int KeepGoing() override;
    int YieldNow() override;
    int StatusText(const char* text, int yield) override;
    int Progress(float percent, int yield) override;
    int RectDone(int x0, int y0, int x1, int y1, int yield) override;

    // Ends the render from the interface side; every later call answers 0.
    // While paused, it returns once the pause has ended.
    void Stop();
    bool IsStopped() const { return stopped != 0; }
    BaseRenderImageWindow* GetWindow() const { return window; }
    // Holds the caller, turning the event loop, while paused.
    void WaitWhilePaused();

    void StartWheel(const std::string& text);
    void StopWheel();
    void OnWheelTick();

    // The pause control writes it: true pauses, false resumes.
    bool paused = false;

protected:
    // What the callback does to the world outside, apart so that a test can
    // watch it without a running program.
    virtual void TurnEventLoop();
    virtual void SleepWhilePaused();
    virtual void ShowStatus(const std::string& text);
    virtual void ShowProgress(float percent);

private:
    // The first call of a render gives the event loop one turn at once.
    void Begin();
    // Advances lastYield by the whole steps passed until now, so a late
    // yield does not shift the grid.
    void AdvanceYieldGrid(long long now);

    int stopped = 0;
    BaseRenderImageWindow* window;
    bool started = false;
    long long lastYield = 0;
    std::string wheelText;
    int wheelPhase = -1;
    std::unique_ptr<RenderWheelTimer> wheelTimer;
    long long wheelStart = 0;
    RenderClock clock;
    // A wheel stopped from inside its own tick: its timer is deleted once
    // the tick is over.
    std::unique_ptr<RenderWheelTimer> retiredTimer;
    int tickDepth = 0;
};
