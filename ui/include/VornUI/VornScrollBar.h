#pragma once

#include "VornUI/VornControl.h"

#include <wx/bitmap.h>
#include <wx/colour.h>

#include <memory>

class VornControlGroupValue;

// A vertical scroll bar whose tab is one of three images handed in by the
// caller (in the middle, at the end, at the start). Its model is a range
// and a page in content units and the tab's place in pixels. It reports
// press (ControlSelected), each drag step that moves the tab (ControlDrag)
// and release (ControlUnSelected) to its value group; the receiver reads
// GetValue, the scroll offset in content units. The bar is one pixel wider
// than the thumb, with round caps as tall as it is wide.
class VornScrollBar : public VornControl
{
public:
    VornScrollBar();
    VornScrollBar(const wxBitmap* thumb, const wxBitmap* thumbAtEnd, const wxBitmap* thumbAtStart, wxColour line,
                  wxColour background, double page, int x, int y, int height, wxWindow* parent, int id,
                  VornControlGroupValue* group, long style);
    ~VornScrollBar() override;

    using VornControl::Create;
    bool Create(const wxBitmap* thumb, const wxBitmap* thumbAtEnd, const wxBitmap* thumbAtStart, wxColour line,
                wxColour background, double page, int x, int y, int height, wxWindow* parent, int id,
                VornControlGroupValue* group, long style);

    // NaN is refused by the three.
    void SetRange(double range);
    double GetRange() const { return range; }
    void AddToRange(double delta, bool notify);
    // A fraction 0..1 of the travel; moves the tab and reports ControlDrag
    // when it moved.
    void SetValue(double fraction);
    // 0 when the page holds everything or the bar has no travel.
    double GetValue() const;
    double GetPage() const { return page; }
    virtual VornControlGroupValue* GetGroup() const { return valueGroup; }

    void OnDraw(wxDC* dc) override;

    int GetTabPosition() const { return tabPosition; }
    int GetStartPosition() const { return startPosition; }
    int GetEndPosition() const { return endPosition; }

protected:
    bool CreateItems();
    void Init();
    // One drag step to the mouse y.
    void SetValue(int x, int y);

    void OnMouseMove(int x, int y) override;
    void OnMouseButton() override;
    void OnEnable(bool enable) override;

private:
    void Store(const wxBitmap* thumb, const wxBitmap* thumbAtEnd, const wxBitmap* thumbAtStart, wxColour line,
               wxColour background, double page, VornControlGroupValue* group);
    void EndDrag();

    const wxBitmap* thumbImage = nullptr;
    const wxBitmap* thumbAtEndImage = nullptr;
    const wxBitmap* thumbAtStartImage = nullptr;
    wxBitmap backBuffer;
    wxColour lineColour;
    wxColour backgroundColour;
    double range = 0.0;
    double page = 0.0;
    int endPosition = 0;
    int tabPosition = 0;
    int lastDragY = 0;
    int thumbLength = 0;
    int startPosition = 0;
    bool dragging = false;
    VornControlGroupValue* valueGroup = nullptr;
    std::unique_ptr<wxBitmap> topCap;
    std::unique_ptr<wxBitmap> bottomCap;
};
