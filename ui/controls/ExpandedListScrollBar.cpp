/*
 * Draws and runs the scroll bar of an expanded list box. Cap and thumb pictures are built ahead
 * and reused; Draw assembles the bar off screen and copies it to the target. Mouse events change
 * position, a share from 0 to 1, and SetPosition turns it into the list's scroll offset and
 * redraws the list, which holds this bar. Thumb length follows the bar's height and thumbRatio.
 */
#include "VornUI/ExpandedListScrollBar.h"

#include "VornUI/ExpandedVornListBox.h"
#include "VornUI/Filter.h"
#include "VornUI/FilterDrawing.h"
#include "VornUI/FilterFactories.h"
#include "VornUI/RasterConvert.h"

#include <wx/dcclient.h>
#include <wx/dcmemory.h>

#include <algorithm>

namespace
{
constexpr int CapWidth = 11;
constexpr int CapHeight = 13;
constexpr int CornerSize = 12;
// Twelve pixels at each end are kept clear of the thumb; GetThumbTop adds the upper twelve.
constexpr int EndRoom = 24;
// Two caps take 26 rows, so the shortest thumb still has three between them.
constexpr int MinThumb = 29;

wxImage Blank(int w, int h, const wxColour& colour)
{
    wxImage image(w, h);
    ClearwxImage(image, WxCtoC(colour));
    return image;
}

void DrawAntiAliasedArc(wxImage& image, int x1, int y1, int x2, int y2, const wxColour& colour)
{
    auto smooth = AntiAlias(CreateFilter(image));
    DrawArc(*smooth, x1, y1, x2, y2, WxCtoCA(colour));
}

void DrawAntiAliasedLine(wxImage& image, int x1, int y1, int x2, int y2, const wxColour& colour)
{
    auto smooth = AntiAlias(CreateFilter(image));
    DrawLine(*smooth, x1, y1, x2, y2, WxCtoCA(colour));
}

wxImage Flipped(wxImage& image, bool vertical)
{
    wxImage out(image.GetWidth(), image.GetHeight());
    auto source = CreateFilter(image);
    auto target = CreateFilter(out);
    if (vertical)
        FlipVert(*target, *source);
    else
        FlipHoz(*target, *source);
    return out;
}

std::unique_ptr<wxBitmap> Mirrored(wxImage image)
{
    return std::make_unique<wxBitmap>(Flipped(image, false));
}

// Copies a bitmap without its first sourceX columns; the copied width shrinks to match.
void Put(wxDC& dc, const wxBitmap& bitmap, int x, int y, int sourceX = 0)
{
    wxMemoryDC source;
    source.SelectObjectAsSource(bitmap);
    dc.Blit(x, y, bitmap.GetWidth() - sourceX, bitmap.GetHeight(), &source, sourceX, 0, wxCOPY, false);
}
} // namespace

ExpandedListScrollBar::ExpandedListScrollBar(wxColour line, wxColour background, wxColour hover, int barX,
                                             int barY, int barHeight)
    : lineColour(line), backgroundColour(background), hoverColour(hover), height(barHeight), x(barX), y(barY)
{
    SetThumbRatio(0.2);
    BuildCorners();
}

ExpandedListScrollBar::~ExpandedListScrollBar() = default;

int ExpandedListScrollBar::GetThumbLength() const
{
    // With a height of 224, a ratio of 0.25 gives 50, while 0.1 would give 20 and is raised to 29.
    return std::max(static_cast<int>((height - EndRoom) * thumbRatio), MinThumb);
}

int ExpandedListScrollBar::GetThumbTop() const
{
    // Measured from the top of the bar. With height 224 and a thumb of 50, position 0.5 gives 87
    // and position 1 gives 162, so the thumb ends at 212, twelve short of the bar.
    return static_cast<int>((height - EndRoom - GetThumbLength()) * position) + 12;
}

void ExpandedListScrollBar::SetPosition(double p)
{
    if (p == position)
        return;
    // Dragging can ask for values outside 0 to 1. Clamping also yields the exact 0.0 and 1.0 that
    // Draw compares with.
    position = std::clamp(p, 0.0, 1.0);
    if (window == nullptr)
        return;
    const int range = window->GetTotalHeight() - window->GetVisibleHeight();
    // The offset is negative because the content moves up: 1000 rows with 200 visible at position
    // 0.5 give -400.
    window->SetScrollOffset(-static_cast<int>(position * range));
    RedrawWindow();
}

void ExpandedListScrollBar::SetThumbRatio(double ratio)
{
    if (ratio == thumbRatio)
        return;
    thumbRatio = ratio;
    RebuildThumbs();
    if (window != nullptr)
        window->Refresh(false);
}

void ExpandedListScrollBar::RedrawWindow()
{
    if (window == nullptr)
        return;
    if (!window->IsShown())
    {
        window->Refresh(false);
        return;
    }
    // A shown list is painted at once, without waiting for a paint event.
    wxClientDC dc(window);
    window->Draw(dc);
}

// Caps are 11 x 13: a rounded end and the two side lines, optionally with a
// chevron pointing out of the thumb, mirrored so the round side faces away
// from the track line.
void ExpandedListScrollBar::BuildCaps()
{
    const wxColour colours[2] = {lineColour, hoverColour};
    for (int c = 0; c < 2; ++c)
    {
        wxImage top = Blank(CapWidth, CapHeight, backgroundColour);
        DrawAntiAliasedArc(top, 10, 1, 0, 10, colours[c]);
        {
            auto plain = CreateFilter(top);
            DrawLine(*plain, 10, 0, 10, 12, WxCtoCA(colours[c]));
            DrawLine(*plain, 0, 10, 0, 12, WxCtoCA(colours[c]));
        }
        // Taken before any chevron is drawn, so both plain caps stay plain. The chevron goes on a
        // copy for the same reason.
        wxImage bottom = Flipped(top, true);
        wxImage chevronTop = top.Copy();
        DrawAntiAliasedLine(chevronTop, 5, 8, 3, 12, colours[c]);
        DrawAntiAliasedLine(chevronTop, 5, 8, 7, 12, colours[c]);
        wxImage chevronBottom = Flipped(chevronTop, true);
        // Each colour has a group of four caps: the line colour first, then the hover colour from
        // index 4. RebuildThumbs uses the same sum.
        caps[static_cast<size_t>(c * 4 + TopPlain)] = Mirrored(top);
        caps[static_cast<size_t>(c * 4 + BottomPlain)] = Mirrored(bottom);
        caps[static_cast<size_t>(c * 4 + TopChevron)] = Mirrored(chevronTop);
        caps[static_cast<size_t>(c * 4 + BottomChevron)] = Mirrored(chevronBottom);
    }
}

void ExpandedListScrollBar::BuildCorners()
{
    wxImage top = Blank(CornerSize, CornerSize, backgroundColour);
    DrawAntiAliasedArc(top, 11, 0, 0, 11, lineColour);
    wxImage bottom = Blank(CornerSize, CornerSize, backgroundColour);
    DrawAntiAliasedArc(bottom, 11, 11, 0, 0, lineColour);
    topCorner = std::make_unique<wxImage>(top);
    bottomCorner = std::make_unique<wxImage>(bottom);
}

void ExpandedListScrollBar::RebuildThumbs()
{
    const int length = GetThumbLength();
    // All thumbs are built together at one length, so checking one is enough.
    if (thumbs[Normal] && thumbs[Normal]->GetHeight() == length)
        return;
    if (!caps[0])
        BuildCaps();
    // Recipe for one thumb picture: its slot, its colour group and the caps for its two ends.
    struct Kind
    {
        Thumb thumb;
        int colour;
        Cap top;
        Cap bottom;
    };
    // A thumb resting against an end has no chevron there, as it cannot move further that way.
    const Kind kinds[] = {
        {Normal, 0, TopChevron, BottomChevron},   {NormalAtEnd, 0, TopChevron, BottomPlain},
        {NormalAtStart, 0, TopPlain, BottomChevron}, {Hovered, 1, TopChevron, BottomChevron},
        {HoveredAtEnd, 1, TopChevron, BottomPlain},  {HoveredAtStart, 1, TopPlain, BottomChevron},
    };
    for (const Kind& kind : kinds)
    {
        auto thumb = std::make_unique<wxBitmap>(Width, length);
        {
            // The inner block ends the DC's hold on the bitmap before the thumb is stored and
            // drawn from.
            wxMemoryDC dc(*thumb);
            dc.SetBackground(wxBrush(backgroundColour));
            dc.Clear();
            dc.SetPen(wxPen(kind.colour == 0 ? lineColour : hoverColour, 1));
            // Joins the side lines of the two caps, whose own lines stop at row 12.
            dc.DrawLine(0, 12, 0, length - 12);
            dc.DrawLine(10, 12, 10, length - 12);
            Put(dc, *caps[static_cast<size_t>(kind.colour * 4 + kind.top)], 0, 0);
            Put(dc, *caps[static_cast<size_t>(kind.colour * 4 + kind.bottom)], 0, length - CapHeight);
        }
        thumbs[kind.thumb] = std::move(thumb);
    }
}

void ExpandedListScrollBar::Draw(wxDC& target)
{
    if (!visible || height <= 0)
        return;
    if (!barBitmap || barBitmap->GetWidth() != Width || barBitmap->GetHeight() != height)
    {
        barBitmap = std::make_unique<wxBitmap>(Width, height);
        // The thumb length depends on the height, so a new bar size may need new thumbs.
        RebuildThumbs();
    }
    {
        wxMemoryDC dc(*barBitmap);
        dc.SetBackground(wxBrush(backgroundColour));
        dc.Clear();
        dc.SetPen(wxPen(lineColour, 1, wxPENSTYLE_SOLID));
        dc.DrawLine(0, 12, 0, height - 12);
        // Adding the Normal offsets to Hovered works only while the hovered values follow the same
        // order as the normal ones.
        int kind = hovered ? Hovered : Normal;
        if (position == 0.0)
            kind += NormalAtStart - Normal;
        else if (position == 1.0)
            kind += NormalAtEnd - Normal;
        // The thumb's first column is left out and the rest starts at 1, which keeps the track
        // line in column 0 unbroken.
        Put(dc, *thumbs[static_cast<size_t>(kind)], 1, GetThumbTop(), 1);
        Put(dc, wxBitmap(*topCorner), 0, 0);
        Put(dc, wxBitmap(*bottomCorner), 0, height - 12);
    }
    Put(target, *barBitmap, x, y);
}

bool ExpandedListScrollBar::Inside(int px, int py) const
{
    return px >= x && px <= x + Width && py >= y && py <= y + height;
}

bool ExpandedListScrollBar::OnThumb(int px, int py) const
{
    // GetThumbTop counts from the bar, while mouse positions are in the list's coordinates, so y
    // is added.
    const int top = y + GetThumbTop();
    return px >= x && px <= x + Width && py >= top && py < top + GetThumbLength();
}

// The list holds the mouse capture while it is open, so a drag needs no
// capture of its own.
bool ExpandedListScrollBar::OnMouseDown(wxMouseEvent& event)
{
    if (!visible || !Inside(event.GetX(), event.GetY()))
        return false;
    // A press beside the thumb is taken without moving anything. On the thumb, the starting
    // position and mouse row are kept for OnMouseMove to measure from.
    if (OnThumb(event.GetX(), event.GetY()))
    {
        dragging = true;
        dragStartPosition = position;
        dragStartY = event.GetY();
    }
    return true;
}

bool ExpandedListScrollBar::OnMouseMove(wxMouseEvent& event)
{
    if (!visible)
        return false;
    bool over = OnThumb(event.GetX(), event.GetY());
    double next = position;
    if (dragging)
    {
        // The thumb stays highlighted during a drag even when the mouse slips off it.
        over = true;
        const int travel = height - EndRoom - GetThumbLength();
        // Measuring from the start of the drag keeps rounding from adding up. With 150 pixels of
        // travel, moving 30 down adds 0.2; with no travel the position is 0.
        next = travel > 0 ? dragStartPosition + static_cast<double>(event.GetY() - dragStartY) / travel : 0.0;
    }
    if (next != position)
    {
        // Set before SetPosition, which redraws with the current highlight.
        hovered = over;
        SetPosition(next);
    }
    else if (over != hovered)
    {
        hovered = over;
        RedrawWindow();
    }
    if (Inside(event.GetX(), event.GetY()))
    {
        RedrawWindow();
        return true;
    }
    return false;
}

bool ExpandedListScrollBar::OnMouseUp(wxMouseEvent&)
{
    if (!visible)
        return false;
    // A release ends the drag wherever the mouse is, so letting go outside the bar does not leave
    // the thumb stuck to it.
    dragging = false;
    return true;
}
