/*
 * A horizontal slider whose value runs from 0 to 1 across its width, drawn as a line with a tab
 * centred on the value. Mouse handlers update value, hover and dragging; OnDraw compares these
 * with the drawn... fields and rebuilds the cached picture only when one differs. Owners hear
 * OnSliderChanging during a drag and OnSliderChanged at its end. Create must succeed before
 * anything is drawn, as it makes the picture.
 */
#include "VornUI/VornWindowSplitSlider.h"

#include "VornUtil/ExtremeHelper.h"

#include <wx/dcclient.h>
#include <wx/dcmemory.h>

#include <cmath>

VornWindowSplitSlider::VornWindowSplitSlider() = default;

VornWindowSplitSlider::~VornWindowSplitSlider() = default;

bool VornWindowSplitSlider::Create(const wxColour& line, const wxColour& background,
                                   const wxColour& third, int x, int y, int width,
                                   wxWindow* parent)
{
    if (width < 1 || parent == nullptr)
        return false;
    if (!VornControl::Create(x, y, width, Height, parent, -1, nullptr, 0))
        return false;
    picture = std::make_unique<wxBitmap>(width, Height, 24);
    // No real value is negative, so -1 never matches and the next OnDraw has to rebuild the
    // picture.
    drawnValue = -1.0;
    lineColour = line;
    backgroundColour = background;
    thirdColour = third;
    MakeTabImages();
    return true;
}

void VornWindowSplitSlider::SetTabImages(const wxBitmap& normal, const wxBitmap& highlighted)
{
    tab = std::make_unique<wxBitmap>(normal);
    highlightedTab = std::make_unique<wxBitmap>(highlighted);
    drawnValue = -1.0;
}

void VornWindowSplitSlider::SetSliderVal(double newValue, bool notify)
{
    // NaN would pass through comparisons unclamped and then spoil each position worked out from
    // value.
    if (std::isnan(newValue))
        return;
    ExtremeHelper::ClampValue(0.0, 1.0, newValue);
    value = newValue;
    if (notify)
        OnSliderChanged();
    Refresh(false);
}

const wxBitmap* VornWindowSplitSlider::TabInUse() const
{
    const wxBitmap* image = (hover || dragging) ? highlightedTab.get() : tab.get();
    return image != nullptr && image->IsOk() ? image : nullptr;
}

int VornWindowSplitSlider::TabWidth() const
{
    const wxBitmap* image = TabInUse();
    return image != nullptr ? image->GetWidth() : 0;
}

double VornWindowSplitSlider::TabX() const
{
    const int width = picture != nullptr ? picture->GetWidth() : 0;
    // Left edge of the tab, which may be negative: the centre sits on the value, so half the tab
    // hangs over at either end. At value 0.25, a width of 200 and a tab 20 wide, it is 50 - 10 =
    // 40.
    return value * width - TabWidth() / 2.0;
}

void VornWindowSplitSlider::OnMouseButton()
{
    if (GetMouseDown())
    {
        if (dragging)
            return;
        int x = 0;
        int y = 0;
        GetLastDownPos(x, y);
        const double left = TabX();
        const int tw = TabWidth();
        if (x < left || x >= left + tw)
            return;
        dragging = true;
        CaptureMouse();
        // Distance from the tab's centre to the grab point, kept so that the tab does not jump
        // under the pointer. With the centre at 50, a press at 47 gives -3.
        grabOffset = static_cast<int>(x - (left + tw / 2.0));
        return;
    }
    // The handler may destroy this window. The watch tells whether it did, and no member may be
    // touched after that.
    const auto alive = Watch();
    OnSliderChanged();
    if (alive.expired())
        return;
    dragging = false;
    ReleaseMouse();
    int x = 0;
    int y = 0;
    GetLastMousePos(x, y);
    // With dragging now false this call takes the hover branch, so the tab's highlight matches
    // where the pointer was let go.
    OnMouseMove(x, y);
}

void VornWindowSplitSlider::OnMouseMove(int x, int y)
{
    if (picture == nullptr)
        return;
    if (dragging)
    {
        // Undoes the grab offset before scaling: with an offset of -3 and a width of 200, the
        // pointer at 97 gives 100 / 200 = 0.5. The clamp after it holds the tab at an end when the
        // pointer goes beyond.
        double next = static_cast<double>(x - grabOffset) / picture->GetWidth();
        ExtremeHelper::ClampValue(0.0, 1.0, next);
        value = next;
        if (value != drawnValue)
        {
            const auto alive = Watch();
            OnSliderChanging();
            if (!alive.expired())
                Redraw();
        }
        return;
    }
    const double left = TabX();
    hover = x >= left && x < left + TabWidth() && y >= 0 && y < Height;
    if (hover != drawnHover)
        Redraw();
}

void VornWindowSplitSlider::OnMouseLeaving()
{
    // During a drag the pointer may leave the control while the capture still delivers its moves,
    // so leaving must not end the drag.
    if (IsMouseCaptive())
        return;
    dragging = false;
    hover = false;
    if (dragging != drawnDragging || hover != drawnHover)
        Redraw();
}

void VornWindowSplitSlider::Redraw()
{
    wxClientDC dc(this);
    OnDraw(&dc);
}

void VornWindowSplitSlider::OnDraw(wxDC* dc)
{
    if (picture == nullptr)
        return;
    bool fresh = false;
    const wxSize size = GetClientSize();
    // The picture follows the client size. An empty size is passed over, because a bitmap needs at
    // least one pixel each way.
    if (size.x > 0 && size.y > 0 && size != picture->GetSize())
    {
        picture = std::make_unique<wxBitmap>(size.x, size.y, 24);
        fresh = true;
    }
    if (fresh || value != drawnValue || hover != drawnHover || dragging != drawnDragging)
    {
        // The memory DC lives only in this block: the bitmap has to be deselected from it before
        // it can be drawn to dc below.
        wxMemoryDC memory(*picture);
        memory.SetBackground(wxBrush(backgroundColour, wxBRUSHSTYLE_SOLID));
        memory.Clear();
        memory.SetPen(wxPen(lineColour, 1));
        memory.DrawLine(0, 7, picture->GetWidth(), 7);
        if (const wxBitmap* image = TabInUse())
            memory.DrawBitmap(*image, static_cast<int>(TabX()), 0, true);
        drawnValue = value;
        drawnHover = hover;
        drawnDragging = dragging;
    }
    dc->DrawBitmap(*picture, 0, 0, false);
}
