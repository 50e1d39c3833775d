#pragma once

#include <vector>

#include "view/AnimationCallBack.h"

// Passes a camera path's notifications on to every registered listener, in
// the order they registered. Listeners are not owned.
class AnimationListeners : public AnimationCallBack
{
public:
    // Appends a listener unless it is there already.
    void Add(AnimationCallBack* listener);
    // Removes it, keeping the order of the others.
    void Remove(AnimationCallBack* listener);
    bool Contains(AnimationCallBack* listener) const;

    void AnimationStopped() override;
    void SetTime(double seconds) override;
    void SetDuration(double seconds) override;
    void SetPosition(double fraction) override;

private:
    template <typename Call>
    void ForEach(Call call);

    std::vector<AnimationCallBack*> listeners;
};
