#pragma once

#include "VornUI/ColourPickerComp.h"

#include <chrono>
#include <functional>
#include <vector>

// The saturation strip of the colour picker beside a swatch of the current
// colour over the previous one. The marker is dragged (mouse captured) or a
// click in the strip jumps to a saturation; a click held and moved turns
// into a drag from the clicked saturation. Alt drags at a tenth of the
// speed. Every change goes to the group as the HSV colour. The strip is
// drawn for its nominal 110 x 120 pixels.
class SaturationPreview : public ColourPickerComp
{
public:
    using Clock = std::function<std::chrono::steady_clock::time_point()>;

    struct StripEntry
    {
        double saturation;
        Color rgb;
    };

    SaturationPreview();
    ~SaturationPreview() override;

    void OnDraw(wxDC* dc) override;
    void OnUpdate(unsigned id, VornControl* source, VornControlHint* hint) override;
    virtual void RebuildStrip();

    // The picker's buttons: one row of the strip up (more saturated) or down.
    void StepUp();
    void StepDown();

    // A null clock means steady_clock::now.
    void SetClock(Clock newClock);

    int GetMarkerY() const { return markerY; }
    bool IsDragging() const { return dragging; }
    const std::vector<StripEntry>& GetStrip() const { return strip; }

    static double RowSaturation(int y);
    static int MarkerRow(double saturation);

protected:
    void OnMouseMove(int x, int y) override;
    void OnMouseDownLeft() override;
    // The drag ends where it was; the saturation stays as last set.
    void OnCaptureLost() override;

private:
    void SetSaturation(double s);
    void ApplyDrag(int y);
    void Step(int row);
    bool OnMarker(int x, int y) const;
    static bool InStrip(int x, int y);
    std::chrono::steady_clock::time_point Now() const;

    int markerY = -1;
    bool dragging = false;
    bool clickPending = false;
    double dragStartSaturation = 0.0;
    int dragStartY = 0;
    Clock clock;
    std::chrono::steady_clock::time_point clickTime;
    std::vector<StripEntry> strip;
};
