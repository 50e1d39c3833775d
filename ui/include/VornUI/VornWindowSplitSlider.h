#pragma once

#include "VornUI/VornControl.h"

#include <wx/bitmap.h>
#include <wx/colour.h>

#include <memory>

// A 14-pixel-high divider with a draggable tab whose centre marks a value
// from 0 to 1. The subclass supplies the normal and highlighted tab images
// and reacts to changes: OnSliderChanging while the tab is dragged,
// OnSliderChanged at every release.
class VornWindowSplitSlider : public VornControl
{
public:
    static constexpr int Height = 14;

    VornWindowSplitSlider();
    ~VornWindowSplitSlider() override;

    using VornControl::Create;
    // width x 14 at (x, y), no group; false without creating anything for a
    // width below 1 or without a parent.
    bool Create(const wxColour& line, const wxColour& background, const wxColour& third, int x,
                int y, int width, wxWindow* parent);

    double GetSliderVal() const { return value; }
    // Clamped to 0 ... 1; not a number is refused.
    void SetSliderVal(double newValue, bool notify);
    bool IsDragging() const { return dragging; }
    bool IsHovering() const { return hover; }
    const wxColour& GetThirdColour() const { return thirdColour; }

    void OnDraw(wxDC* dc) override;

protected:
    virtual void MakeTabImages() = 0;
    virtual void OnSliderChanging() {}
    virtual void OnSliderChanged() {}

    // For MakeTabImages.
    void SetTabImages(const wxBitmap& normal, const wxBitmap& highlighted);

    void OnMouseMove(int x, int y) override;
    void OnMouseButton() override;
    void OnMouseLeaving() override;

private:
    const wxBitmap* TabInUse() const;
    int TabWidth() const;
    // The tab's left edge at the current value.
    double TabX() const;
    void Redraw();

    double value = 0.5;
    double drawnValue = -1.0;
    wxColour lineColour;
    wxColour backgroundColour;
    wxColour thirdColour;
    bool hover = false;
    bool drawnHover = false;
    bool dragging = false;
    bool drawnDragging = false;
    int grabOffset = 0;
    std::unique_ptr<wxBitmap> picture;
    std::unique_ptr<wxBitmap> tab;
    std::unique_ptr<wxBitmap> highlightedTab;
};
