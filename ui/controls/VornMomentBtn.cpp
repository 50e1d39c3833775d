/*
 * Reports a press to the group at once and starts a timer for as long as the button is held. The
 * release, a disabled button or destruction stops the timer. Group handlers may destroy the
 * button, so each call to the group is followed by a check of the watch token.
 */
#include "VornUI/VornMomentBtn.h"

#include "VornUI/VornButtonTimer.h"
#include "VornUI/VornControlGroup.h"
#include "VornUI/VornMomentHint.h"

#include <algorithm>

VornMomentBtn::VornMomentBtn() = default;

VornMomentBtn::VornMomentBtn(const VornwxBitmapCache* cache, int x, int y, wxWindow* parent, int id,
                             VornControlGroup* group, long style, int delay, int interval)
    : VornButton(cache, x, y, parent, id, group, style)
{
    MakeTimer(delay, interval);
}

VornMomentBtn::VornMomentBtn(const VornwxBitmapCache* cache, int x, int y, int w, int h,
                             wxWindow* parent, int id, VornControlGroup* group, long style,
                             int delay, int interval)
    : VornButton(cache, x, y, w, h, parent, id, group, style)
{
    MakeTimer(delay, interval);
}

VornMomentBtn::~VornMomentBtn()
{
    StopTimer();
}

bool VornMomentBtn::Create(const VornwxBitmapCache* cache, int x, int y, int w, int h,
                           wxWindow* parent, int id, VornControlGroup* group, long style,
                           int delay, int interval)
{
    MakeTimer(delay, interval);
    return VornButton::Create(cache, x, y, w, h, parent, id, group, style);
}

bool VornMomentBtn::Create(const VornwxBitmapCache* cache, int x, int y, wxWindow* parent, int id,
                           VornControlGroup* group, long style, int delay, int interval)
{
    MakeTimer(delay, interval);
    return VornButton::Create(cache, x, y, parent, id, group, style);
}

void VornMomentBtn::MakeTimer(int delay, int interval)
{
    // The old timer is stopped before it is replaced, so a second Create leaves no earlier one
    // running.
    StopTimer();
    firstDelay = delay;
    repeatInterval = interval;
    timer = std::make_unique<VornButtonTimer>(this);
}

void VornMomentBtn::StopTimer()
{
    if (timer && timer->IsRunning())
        timer->Stop();
}

void VornMomentBtn::OnMouseButton()
{
    const auto alive = Watch();
    if (GetMouseDown())
    {
        if (timer)
        {
            timer->SetFirstTick(true);
            // Started before the group is told, so a handler that disables the button can still
            // stop it through OnEnable. A delay of 0 or less becomes 1.
            timer->StartOnce(std::max(1, firstDelay));
        }
        if (VornControlGroup* group = GetGroup())
        {
            const unsigned id = GetId();
            group->ControlSelected(id, this);
            if (alive.expired())
                return;
            VornMomentHint hint(true);
            // The group is fetched again because the first handler may have moved the button to
            // another group or to none.
            if ((group = GetGroup()) != nullptr)
                group->Update(id, this, &hint);
            if (alive.expired())
                return;
        }
    }
    else
    {
        VornControlGroup* group = GetGroup();
        // A release away from the button is not reported to the group, but the timer below stops
        // in both cases.
        if (GetMouseOver() && group != nullptr)
        {
            group->ControlUnSelected(GetId(), this);
            if (alive.expired())
                return;
        }
        StopTimer();
    }
    Refresh(false);
}

void VornMomentBtn::OnEnable(bool enable)
{
    if (!enable)
        StopTimer();
}
