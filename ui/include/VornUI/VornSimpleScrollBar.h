#pragma once

#include "VornUI/VornControl.h"
#include "VornUI/VornScrollBase.h"
#include "VornUtil/ColorA.h"

#include <wx/bitmap.h>
#include <wx/colour.h>

#include <array>
#include <memory>

class VornControlGroup;
class VornControlGroupValue;
class VornMomentBtn;
class VornwxBitmapCache;
class VornWindowKeyEvent;

// A vertical scroll bar 11 pixels wide drawn from three colours. Its model
// is a slider value from 0 (the view at the start, tab at the top) to 1 and
// the visible fraction of the content, which sets the tab's length (at
// least 29 pixels). The tab is dragged; optional auto-repeat end buttons
// and the mouse wheel step the value; every change reaches derived classes
// through OnSliderChange, where they scroll their owner to GetSliderVal.
// With the keyboard focus, the arrow keys scroll as a wheel notch does,
// Page Up and Page Down by the visible fraction, Home and End to the ends.
class VornSimpleScrollBar : public VornControl, public VornScrollBase
{
public:
    VornSimpleScrollBar();
    ~VornSimpleScrollBar() override;

    using VornControl::Create;
    bool Create(wxColour outline, wxColour background, wxColour highlight, int x, int y, int height,
                wxWindow* parent, int id, VornControlGroupValue* group, long style);

    // An unchanged request does nothing; the value is clamped to 0..1 (a
    // request beyond an end still notifies) and NaN is refused.
    void SetSliderVal(double value, bool notify);
    double GetSliderVal() const { return sliderValue; }
    // Clamped to 0.0001..0.9999; NaN is refused.
    void SetFractionVal(double fraction);
    double GetFractionVal() const { return visibleFraction; }
    void SetMomentSetpVal(double pixels) { momentStep = pixels; }
    double GetMomentStepVal() const { return momentStep; }
    void SetInitialStepVal(double pixels) { initialStep = pixels; }
    double GetInitialStepVal() const { return initialStep; }
    // Before Create: the images and buttons are built there.
    void SetLeft(bool flag) { leftFlag = flag; }
    bool GetLeft() const { return leftFlag; }
    void SetEndButtons(bool flag) { endButtons = flag; }
    bool GetEndButtons() const { return endButtons; }

    void ScrollUp(int steps) override;
    void ScrollDown(int steps) override;

    void OnDraw(wxDC* dc) override;
    void OnUpdate(unsigned id, VornControl* source, VornControlHint* hint) override;

    VornMomentBtn* GetUpButton() const { return upButton; }
    VornMomentBtn* GetDownButton() const { return downButton; }
    bool IsDragging() const { return dragging; }
    bool IsHighlighted() const { return highlighted; }
    int GetTabLength() const;
    int GetTabTop() const;

protected:
    int GetScrollHeight() const;
    int GetScrollStart() const;
    virtual void OnSliderChange() {}
    virtual void MakeTabImages();
    virtual void MakeButtonImages();

    void OnMouseMove(int x, int y) override;
    void OnMouseButton() override;
    void OnMouseLeaving() override;
    void OnEnable(bool enable) override;

    // For derived button images.
    wxColour GetOutlineColour() const { return outline; }
    wxColour GetFillColour() const { return background; }
    wxColour GetHighlightColour() const { return highlight; }
    void SetButtonCaches(std::unique_ptr<VornwxBitmapCache> up, std::unique_ptr<VornwxBitmapCache> down);
    // The top button's images, for derived bars that redraw them; null
    // before MakeButtonImages.
    VornwxBitmapCache* GetUpButtonCache() const { return upCache.get(); }

private:
    using Bitmaps4 = std::array<std::unique_ptr<wxBitmap>, 4>;
    ColorA TabFill(const wxColour& line) const;
    void MakeBaseTabImages(Bitmaps4& caps, wxColour line);
    void EndDrag();
    void OnKey(VornWindowKeyEvent& event);

    // plain top, plain bottom, marked top, marked bottom; then the same in
    // the highlight colour
    Bitmaps4 caps;
    Bitmaps4 highlightCaps;
    std::unique_ptr<wxBitmap> backBuffer;
    std::unique_ptr<VornControlGroup> buttonGroup;
    bool leftFlag = true;
    bool endButtons = true;
    double sliderValue = 0.0;
    bool dragging = false;
    bool highlighted = false;
    int dragStartY = 0;
    double dragStartValue = 0.0;
    double visibleFraction = 0.2;
    double momentStep = 5.0;
    double initialStep = 20.0;
    // Child windows: the bar's window owns them.
    VornMomentBtn* upButton = nullptr;
    VornMomentBtn* downButton = nullptr;
    wxColour outline;
    wxColour background;
    wxColour highlight;
    // normal middle, end, start; highlighted middle, end, start
    std::array<std::unique_ptr<wxBitmap>, 6> tabImages;
    std::unique_ptr<VornwxBitmapCache> upCache;
    std::unique_ptr<VornwxBitmapCache> downCache;
};
