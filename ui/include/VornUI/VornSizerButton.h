#pragma once

#include "VornUI/VornButton.h"

// A grip button that resizes its parent window by the pointer's movement
// while dragged (the mouse is captured) and, when let go, moves itself into
// the bottom-right corner of the parent's client area. The parent never
// shrinks below the button's own size, so the grip stays reachable.
class VornSizerButton : public VornButton
{
public:
    using VornButton::VornButton;
    ~VornSizerButton() override;

    bool IsSizing() const { return sizing; }
    // The button's size when the drag began.
    wxSize GetSizeAtPress() const { return sizeAtPress; }

protected:
    void OnMouseButton() override;
    void OnMouseMove(int x, int y) override;

private:
    void PlaceInCorner();

    wxSize sizeAtPress;
    wxPoint last;
    bool sizing = false;
};
