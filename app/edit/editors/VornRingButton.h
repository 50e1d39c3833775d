#pragma once

#include "edit/editors/VornMoonButton.h"

#include <wx/colour.h>

#include <memory>

// A ring on the distance strip: two end handles set the inner and outer
// distance, the middle moves the whole ring. Inner never passes outer.
class VornRingButton : public VornMoonButton
{
public:
    static constexpr int HandleWidth = 7;
    static constexpr int HandleHeight = 9;

    VornRingButton(MoonPanelWidget* strip, const VornwxBitmapCache* images, Satellite* satellite, double value,
                   double scale);
    ~VornRingButton() override;

    bool Press(const wxMouseEvent& event) override;
    bool Drag(const wxMouseEvent& event) override;
    void Release() override;
    void Draw(wxDC* dc) override;
    void Place() override;

    double Inner() const;
    double Outer() const;
    int GetLeftHandleState() const { return leftState; }
    int GetRightHandleState() const { return rightState; }
    int GetSpan() const { return span; }

private:
    bool OverLeftHandle(int mx, int my) const;
    bool OverRightHandle(int mx, int my) const;
    bool OverMiddle(int mx, int my) const;
    bool Hover(int mx, int my);
    void DragLeft(int dx);
    void DragRight(int dx);
    void DragMiddle(int dx);
    void SetInner(double inner);
    void SetOuter(double outer);
    // Both distances, written in the order that keeps inner <= outer.
    void SetBoth(double inner, double outer);
    void ScaleUpTo();
    void MakeHandleImages();

    wxColour background;
    wxColour foreground;
    wxColour red;
    wxColour white;
    std::unique_ptr<VornwxBitmapCache> leftImages;
    std::unique_ptr<VornwxBitmapCache> rightImages;
    bool draggingLeft = false;
    bool draggingRight = false;
    bool draggingMiddle = false;
    int leftState = Off;
    int rightState = Off;
    int span = 0;
};
