#pragma once

#include "VornUI/VornControl.h"

#include <cstdint>

class Gradient;

// Common base of the gradient control and its parts: the display range
// (the part of the gradient the slug and the key editor magnify), the bound
// gradient (not owned) and the selected key (0 for none). It applies the
// common reaction to the gradient hints and re-issues key presses and
// releases so that they reach the gradient control.
class GradientControlComp : public VornControl
{
public:
    GradientControlComp();
    ~GradientControlComp() override;

    void OnUpdate(unsigned id, VornControl* source, VornControlHint* hint) override;

    using VornControl::Bind;
    virtual void Bind(Gradient* newGradient) { gradient = newGradient; }
    virtual void SetDisplayRange(double min, double max);
    virtual void OnMouseDown() {}
    virtual void SetSelect(unsigned id) { selection = id; }

    Gradient* GetGradient() const { return gradient; }
    std::uint32_t GetSelect() const { return selection; }
    double GetDisplayMin() const { return displayMin; }
    double GetDisplayMax() const { return displayMax; }

protected:
    void OnMouseOver() override {}
    // Releases are queued, presses handled at once, as the gradient control
    // expects them.
    void OnVornKeyUp(wxKeyEvent& event) override;
    // Sends the hint to the group, when there is one, as this part.
    void Report(VornControlHint* hint);

    double displayMin = 0.0;
    double displayMax = 1.0;
    Gradient* gradient = nullptr;
    std::uint32_t selection = 0;
};
