#pragma once

#include "VornUI/VornButton.h"

#include <memory>

class VornButtonTimer;

// An auto-repeat button: reports ControlSelected with a VornMomentHint
// (first = true) at the press, then, while held, further reports from its
// repeat timer after the first delay and every repeat interval. A release
// over the button reports ControlUnSelected; leaving the window or being
// disabled stops the repeat silently.
class VornMomentBtn : public VornButton
{
public:
    VornMomentBtn();
    VornMomentBtn(const VornwxBitmapCache* cache, int x, int y, wxWindow* parent, int id,
                  VornControlGroup* group, long style, int firstDelay, int interval);
    VornMomentBtn(const VornwxBitmapCache* cache, int x, int y, int w, int h, wxWindow* parent,
                  int id, VornControlGroup* group, long style, int firstDelay, int interval);
    ~VornMomentBtn() override;

    using VornButton::Create;
    virtual bool Create(const VornwxBitmapCache* cache, int x, int y, int w, int h,
                        wxWindow* parent, int id, VornControlGroup* group, long style,
                        int firstDelay, int interval);
    virtual bool Create(const VornwxBitmapCache* cache, int x, int y, wxWindow* parent, int id,
                        VornControlGroup* group, long style, int firstDelay, int interval);

    // Null until the button is created.
    VornButtonTimer* GetTimer() const { return timer.get(); }
    int GetFirstDelay() const { return firstDelay; }
    int GetRepeatInterval() const { return repeatInterval; }

protected:
    void OnMouseButton() override;
    void OnEnable(bool enable) override;

private:
    void MakeTimer(int delay, int interval);
    void StopTimer();

    std::unique_ptr<VornButtonTimer> timer;
    int firstDelay = 0;
    int repeatInterval = 0;
};
