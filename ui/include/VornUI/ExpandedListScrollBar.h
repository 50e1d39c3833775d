#pragma once

#include <wx/bitmap.h>
#include <wx/colour.h>
#include <wx/image.h>

#include <array>
#include <memory>

class ExpandedVornListBox;
class wxDC;
class wxMouseEvent;

// The narrow scroll bar at the right edge of a drop-down list whose items do
// not fit. Not a window: the list forwards its mouse events, has it draw
// into the list's back buffer and is scrolled by it. Every image is drawn at
// run time from three skin colours. The thumb's length shows the visible
// fraction; chevrons at its ends show where the list can still scroll.
class ExpandedListScrollBar
{
public:
    static constexpr int Width = 11;

    ExpandedListScrollBar(wxColour line, wxColour background, wxColour hover, int x, int y, int height);
    ~ExpandedListScrollBar();
    ExpandedListScrollBar(const ExpandedListScrollBar&) = delete;
    ExpandedListScrollBar& operator=(const ExpandedListScrollBar&) = delete;

    // 0 is the top of the list, 1 its end; clamped. Scrolls the list.
    void SetPosition(double position);
    double GetPosition() const { return position; }
    // The visible fraction of the list.
    void SetThumbRatio(double ratio);
    double GetThumbRatio() const { return thumbRatio; }
    void SetWindow(ExpandedVornListBox* list) { window = list; }
    void SetVisible(bool show) { visible = show; }
    bool IsVisible() const { return visible; }
    bool IsDragging() const { return dragging; }
    bool IsHovered() const { return hovered; }

    // Each answers true when the bar took the event (list coordinates).
    bool OnMouseDown(wxMouseEvent& event);
    bool OnMouseMove(wxMouseEvent& event);
    bool OnMouseUp(wxMouseEvent& event);
    // Draws into the list's back buffer at the bar's place.
    void Draw(wxDC& target);

    int GetThumbLength() const;
    int GetThumbTop() const;
    int GetX() const { return x; }
    int GetY() const { return y; }
    int GetHeight() const { return height; }

private:
    enum Thumb
    {
        Normal,
        NormalAtEnd,
        NormalAtStart,
        Hovered,
        HoveredAtEnd,
        HoveredAtStart
    };
    enum Cap
    {
        TopPlain,
        BottomPlain,
        TopChevron,
        BottomChevron
    };

    void RebuildThumbs();
    void BuildCaps();
    void BuildCorners();
    bool Inside(int px, int py) const;
    bool OnThumb(int px, int py) const;
    void RedrawWindow();

    bool visible = true;
    wxColour lineColour;
    wxColour backgroundColour;
    wxColour hoverColour;
    int height;
    int x;
    int y;
    std::array<std::unique_ptr<wxBitmap>, 6> thumbs;
    std::unique_ptr<wxImage> topCorner;
    std::unique_ptr<wxImage> bottomCorner;
    double position = 0.0;
    bool dragging = false;
    bool hovered = false;
    int dragStartY = 0;
    double dragStartPosition = 0.0;
    double thumbRatio = -999.9;
    // Four caps in the line colour, then four in the hover colour.
    std::array<std::unique_ptr<wxBitmap>, 8> caps;
    std::unique_ptr<wxBitmap> barBitmap;
    ExpandedVornListBox* window = nullptr;
};
