#pragma once

// Listener of a camera path: told about time, duration, position and the end
// of playback. Every operation does nothing unless overridden.
class AnimationCallBack
{
public:
    // Playback ended or was refused at the end of the range.
    virtual void AnimationStopped() {}
    // The current time changed (seconds).
    virtual void SetTime(double) {}
    // The playback duration changed (seconds).
    virtual void SetDuration(double) {}
    // The position in the movie changed (0 to 1).
    virtual void SetPosition(double) {}

protected:
    // Listeners are never deleted through this interface.
    ~AnimationCallBack() = default;
};
