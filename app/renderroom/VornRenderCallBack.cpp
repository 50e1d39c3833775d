/*
 * Lets a renderer report progress while the interface stays responsive. The first yield query
 * starts the clock that TimeToYield and KeepGoing measure against; a report asked to yield goes on
 * through YieldNow, which turns the event loop and then waits out a pause. That loop can deliver a
 * stop, a pause or a wheel tick in the middle of a call, so KeepGoing and YieldNow look at stopped
 * again before they answer. A status text with a wheel marker starts a timer whose ticks redraw
 * the text and yield too.
 */
#include "renderroom/VornRenderCallBack.h"

#include "renderroom/BaseRenderImageWindow.h"
#include "renderroom/RenderWheelTimer.h"
#include "renderroom/WheelMarker.h"
#include "shell/VornApp.h"

#include <wx/app.h>
#include <wx/utils.h>

VornRenderCallBack::VornRenderCallBack(BaseRenderImageWindow* target, RenderClock renderClock)
    : window(target), clock(renderClock ? std::move(renderClock) : SteadyRenderClock())
{
}

VornRenderCallBack::~VornRenderCallBack()
{
    StopWheel();
}

void VornRenderCallBack::Begin()
{
    if (started)
        return;
    // Set before the turn, because events handled there can call back in and would otherwise begin
    // again. The second clock reading keeps the length of that turn out of the first step.
    started = true;
    lastYield = clock();
    TurnEventLoop();
    lastYield = clock();
}

void VornRenderCallBack::AdvanceYieldGrid(long long now)
{
    // With lastYield at 1000 and now at 2270, two whole steps fit, so lastYield becomes 2000 and
    // the next yield is due after 2500, not 2770.
    if (now > lastYield)
        lastYield += (now - lastYield) / YieldStepMs * YieldStepMs;
}

int VornRenderCallBack::TimeToYield()
{
    Begin();
    return clock() - lastYield > YieldStepMs ? 1 : 0;
}

int VornRenderCallBack::KeepGoing()
{
    if (stopped)
        return 0;
    Begin();
    const long long now = clock();
    if (now - lastYield > YieldStepMs)
    {
        TurnEventLoop();
        AdvanceYieldGrid(now);
        if (stopped)
            return 0;
    }
    if (paused)
    {
        WaitWhilePaused();
        // The pause can have lasted any time, so the steps start afresh from its end.
        lastYield = clock();
    }
    return stopped ? 0 : 1;
}

int VornRenderCallBack::YieldNow()
{
    Begin();
    if (stopped)
        return 0;
    TurnEventLoop();
    if (stopped)
        return 0;
    WaitWhilePaused();
    AdvanceYieldGrid(clock());
    return stopped ? 0 : 1;
}

void VornRenderCallBack::WaitWhilePaused()
{
    if (!paused)
        return;
    StatusText("Paused", 0);
    while (paused)
    {
        SleepWhilePaused();
        TurnEventLoop();
    }
    StatusText("Rendering Again...", 0);
}

int VornRenderCallBack::StatusText(const char* text, int yield)
{
    if (stopped || window == nullptr)
        return 0;
    std::string shown = text != nullptr ? text : "";
    if (ContainsWheelMarker(shown))
    {
        // The wheel keeps the text with its marker for later ticks; only the copy shown here gets
        // phase 0 filled in.
        StartWheel(shown);
        shown = ReplaceWheelMarker(shown, 0);
        Progress(-1.0f, 1);
        // A stop during that yield has shown its own text.
        if (stopped)
            return 0;
    }
    else
        StopWheel();
    ShowStatus(shown);
    return yield ? YieldNow() : 1;
}

int VornRenderCallBack::Progress(float percent, int yield)
{
    if (stopped || window == nullptr)
        return 0;
    ShowProgress(percent);
    return yield ? YieldNow() : 1;
}

int VornRenderCallBack::RectDone(int x0, int y0, int x1, int y1, int yield)
{
    if (stopped || window == nullptr)
        return 0;
    if (!window->RectDone(x0, y0, x1, y1))
        return 0;
    return yield ? YieldNow() : 1;
}

void VornRenderCallBack::Stop()
{
    // Both reports must come before stopped is set, since they show nothing and answer 0
    // afterwards.
    StatusText("Stopping...", 0);
    Progress(-1.0f, 1);
    StopWheel();
    stopped = 1;
    window = nullptr;
    paused = false;
}

void VornRenderCallBack::StartWheel(const std::string& text)
{
    StopWheel();
    if (!ContainsWheelMarker(text))
        return;
    wheelText = text;
    wheelPhase = 0;
    // Without a running program there is no event loop to tick it.
    if (wxTheApp != nullptr)
    {
        wheelTimer = std::make_unique<RenderWheelTimer>(this);
        wheelTimer->Start(RenderWheelTimer::TickMs, wxTIMER_CONTINUOUS);
    }
    wheelStart = clock();
}

void VornRenderCallBack::StopWheel()
{
    wheelText.clear();
    wheelPhase = -1;
    if (wheelTimer == nullptr)
        return;
    wheelTimer->Stop();
    if (tickDepth > 0)
        retiredTimer = std::move(wheelTimer);
    else
        wheelTimer.reset();
}

void VornRenderCallBack::OnWheelTick()
{
    if (stopped || window == nullptr || paused || wheelPhase < 0)
        return;
    // Taken from the elapsed time, not counted up, so ticks lost while the renderer was busy skip
    // phases instead of slowing the wheel.
    const int phase = WheelPhaseAt(clock() - wheelStart);
    if (phase == wheelPhase)
        return;
    wheelPhase = phase;
    // Showing a text may yield too (the progress window draws at once).
    ++tickDepth;
    // StatusText would start or stop a wheel on each tick, so the text goes to ShowStatus
    // directly.
    ShowStatus(ReplaceWheelMarker(wheelText, phase));
    YieldNow();
    if (--tickDepth == 0)
        retiredTimer.reset();
}

void VornRenderCallBack::TurnEventLoop()
{
    if (wxTheApp != nullptr)
        wxYield();
}

void VornRenderCallBack::SleepWhilePaused()
{
    wxMilliSleep(PausedSleepMs);
}

void VornRenderCallBack::ShowStatus(const std::string& text)
{
    // The cast gives null without an application or with one of another type, and the text is then
    // dropped.
    if (VornApp* app = dynamic_cast<VornApp*>(wxTheApp))
        app->SetStatusText(text, false);
}

void VornRenderCallBack::ShowProgress(float percent)
{
    if (VornApp* app = dynamic_cast<VornApp*>(wxTheApp))
        app->SetProgress(percent, false);
}
