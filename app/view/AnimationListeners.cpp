/*
 * Relays one camera-path notification to several listeners through the same interface, so a sender
 * needs a single pointer. The four overrides go through ForEach, which works on a snapshot of the
 * registered pointers.
 */
#include "view/AnimationListeners.h"

#include <algorithm>

void AnimationListeners::Add(AnimationCallBack* listener)
{
    // Null is refused here, so ForEach can dereference without a check.
    if (listener != nullptr && !Contains(listener))
        listeners.push_back(listener);
}

void AnimationListeners::Remove(AnimationCallBack* listener)
{
    listeners.erase(std::remove(listeners.begin(), listeners.end(), listener), listeners.end());
}

bool AnimationListeners::Contains(AnimationCallBack* listener) const
{
    return std::find(listeners.begin(), listeners.end(), listener) != listeners.end();
}

template <typename Call>
void AnimationListeners::ForEach(Call call)
{
    // A listener may remove itself while it is told.
    const std::vector<AnimationCallBack*> current = listeners;
    // Checking the live list again skips a listener that an earlier one removed: with A, B and C,
    // if A removes B, C is told next. One added meanwhile waits for the next notification.
    for (AnimationCallBack* listener : current)
        if (Contains(listener))
            call(*listener);
}

void AnimationListeners::AnimationStopped()
{
    ForEach([](AnimationCallBack& l) { l.AnimationStopped(); });
}

void AnimationListeners::SetTime(double seconds)
{
    ForEach([=](AnimationCallBack& l) { l.SetTime(seconds); });
}

void AnimationListeners::SetDuration(double seconds)
{
    ForEach([=](AnimationCallBack& l) { l.SetDuration(seconds); });
}

void AnimationListeners::SetPosition(double fraction)
{
    ForEach([=](AnimationCallBack& l) { l.SetPosition(fraction); });
}
