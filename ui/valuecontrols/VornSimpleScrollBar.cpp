/*
 * Shows a narrow vertical bar whose tab stands for the visible part of some content, and moves it
 * by drag, keys or optional end buttons. sliderValue is the tab's place in its free travel and
 * visibleFraction its share of the scroll length; the pixel geometry is worked out from these two
 * whenever it is needed. User input ends in SetSliderVal, which clamps, repaints and calls
 * OnSliderChange on a real change. The end buttons report to OnUpdate through a private group. Tab
 * pictures are built ahead for each state and remade when the tab's length changes.
 */
#include "VornUI/VornSimpleScrollBar.h"

#include "Painting.h"

#include "VornUI/FilterDrawing.h"
#include "VornUI/FilterFactories.h"
#include "VornUI/RasterConvert.h"
#include "VornUI/VornControlGroup.h"
#include "VornUI/VornControlGroupValue.h"
#include "VornUI/VornMomentBtn.h"
#include "VornUI/VornMomentHint.h"
#include "VornUI/VornWindowKeyEvent.h"
#include "VornUI/VornwxBitmapCache.h"

#include <wx/dcmemory.h>
#include <wx/image.h>

#include <algorithm>
#include <cmath>

namespace
{
constexpr int BarWidth = 11;
constexpr int ButtonHeight = 12;
constexpr int CapHeight = 13;
// Two caps of 13 rows need 26, so the shortest tab still has a few rows of body between them.
constexpr int MinimumTab = 29;

// The values index the sets filled by MakeBaseTabImages, so their order must match its images
// array. Marked caps carry an arrow.
enum Cap
{
    PlainTop,
    PlainBottom,
    MarkedTop,
    MarkedBottom
};

// A new image mirrored by the flip.
wxImage Flipped(wxImage& source, bool (*flip)(Filter&, Filter&))
{
    wxImage result;
    auto target = CreateFilter(result);
    auto from = CreateFilter(source);
    flip(*target, *from);
    return result;
}

void DrawArrow(wxImage& image, int tipX, int tipY, int spread, int depth, const wxColour& colour)
{
    // A positive depth puts the arms below the tip, so the arrow points up. Tip (5, 8), spread 2
    // and depth 4 give arms ending at (3, 12) and (7, 12).
    auto smooth = AntiAlias(CreateFilter(image));
    DrawLine(*smooth, tipX, tipY, tipX - spread, tipY + depth, WxCtoCA(colour));
    DrawLine(*smooth, tipX, tipY, tipX + spread, tipY + depth, WxCtoCA(colour));
}

wxImage Cleared(int w, int h, const wxColour& colour)
{
    wxImage image(w, h);
    ClearwxImage(image, WxCtoC(colour));
    return image;
}
} // namespace

VornSimpleScrollBar::VornSimpleScrollBar() = default;

VornSimpleScrollBar::~VornSimpleScrollBar()
{
    // The buttons report into the private group: they go first.
    delete upButton;
    delete downButton;
    upButton = downButton = nullptr;
    // Create registered this bar with the group, so the tie is undone while both still exist.
    if (buttonGroup)
        buttonGroup->DeRegister(this);
}

bool VornSimpleScrollBar::Create(wxColour outlineColour, wxColour backgroundColour, wxColour highlightColour,
                                 int x, int y, int height, wxWindow* parent, int id, VornControlGroupValue* group,
                                 long style)
{
    outline = outlineColour;
    background = backgroundColour;
    highlight = highlightColour;
    sliderValue = 0.0;
    dragging = highlighted = false;
    dragStartY = 0;
    const bool made = VornControl::Create(x, y, BarWidth, height, parent, id, group, style);
    // Must follow the window's creation, since the tab's length depends on the height.
    MakeTabImages();
    Bind(VORN_EVT_KEY_PRESS, &VornSimpleScrollBar::OnKey, this);
    SetFocusOnPress(true);
    if (endButtons)
    {
        MakeButtonImages();
        buttonGroup = std::make_unique<VornControlGroup>();
        // Joining the group is what brings the buttons' reports to this bar's OnUpdate.
        buttonGroup->Register(static_cast<VornControl*>(this));
        // The caches must already be filled by MakeButtonImages. The bar owns both buttons and
        // deletes them in its destructor.
        upButton = new VornMomentBtn(upCache.get(), 0, 0, this, -1, buttonGroup.get(), 0, 500, 10);
        downButton = new VornMomentBtn(downCache.get(), 0, GetScrollHeight() + ButtonHeight, this, -1,
                                       buttonGroup.get(), 0, 500, 10);
    }
    return made;
}

int VornSimpleScrollBar::GetScrollStart() const
{
    return endButtons ? ButtonHeight : 0;
}

int VornSimpleScrollBar::GetScrollHeight() const
{
    // Each end button takes 12 pixels, so a bar 200 high with buttons has 176 left for the tab.
    return endButtons ? GetHeight() - 2 * ButtonHeight : GetHeight();
}

int VornSimpleScrollBar::GetTabLength() const
{
    // With a scroll height of 176, a fraction of 0.5 gives 88 pixels, while 0.1 gives 17 and is
    // raised to 29.
    return std::max(MinimumTab, static_cast<int>(GetScrollHeight() * visibleFraction));
}

int VornSimpleScrollBar::GetTabTop() const
{
    // Only the room the tab leaves free is scaled. With buttons, a scroll height of 176, a tab of
    // 88 and slider 0.5, the top is 12 + 44 = 56.
    return GetScrollStart() + static_cast<int>((GetScrollHeight() - GetTabLength()) * sliderValue);
}

ColorA VornSimpleScrollBar::TabFill(const wxColour& line) const
{
    const double t = 0.45;
    // Goes 45 percent of the way from background to line. Channels 200 and 100 give 155, then
    // divided by 255 for ColorA's scale.
    const auto mix = [t](unsigned char a, unsigned char b) { return (a + (b - a) * t) / 255.0; };
    return ColorA(mix(background.Red(), line.Red()), mix(background.Green(), line.Green()),
                  mix(background.Blue(), line.Blue()), 1.0);
}

void VornSimpleScrollBar::MakeBaseTabImages(Bitmaps4& set, wxColour line)
{
    const ColorA colour = WxCtoCA(line);
    // One top cap is drawn, and the other three come from it by copying, adding the arrow and
    // flipping. Drawing order matters: the fill goes first so that the outline stays visible on
    // it.
    wxImage plainTop = Cleared(BarWidth, CapHeight, background);
    {
        auto smooth = AntiAlias(CreateFilter(plainTop));
        // The tab is a solid body in a tone of its line, not a bare outline.
        DrawCircle(*smooth, 5, 6, 5, TabFill(line), true);
        auto body = CreateFilter(plainTop);
        for (int y = 6; y < CapHeight; ++y)
            DrawLine(*body, 1, y, 9, y, TabFill(line));
        DrawArc(*smooth, 10, 1, 0, 10, colour);
        auto plain = CreateFilter(plainTop);
        DrawLine(*plain, 10, 0, 10, 12, colour);
        DrawLine(*plain, 0, 10, 0, 12, colour);
    }
    // wxImage copies share their pixels, so a real copy is needed before the arrow is drawn, or
    // the plain cap could get it too.
    wxImage markedTop = plainTop.Copy();
    DrawArrow(markedTop, 5, 8, 2, 4, line);
    wxImage images[4] = {plainTop, Flipped(plainTop, &FlipVert), markedTop, Flipped(markedTop, &FlipVert)};
    for (int k = 0; k < 4; ++k)
    {
        // The drawing suits leftFlag as it stands; the other side gets its mirror image.
        if (!leftFlag)
            images[k] = Flipped(images[k], &FlipHoz);
        set[k] = std::make_unique<wxBitmap>(images[k]);
    }
}

void VornSimpleScrollBar::MakeTabImages()
{
    const int length = GetTabLength();
    // The length alone decides whether the pictures are still good, which makes repeated calls
    // cheap.
    if (tabImages[0] && tabImages[0]->GetHeight() == length)
        return;
    // The caps do not depend on the length, so they are made once and reused for each new tab
    // length.
    if (!caps[0])
    {
        MakeBaseTabImages(caps, outline);
        MakeBaseTabImages(highlightCaps, highlight);
    }
    // normal middle, end, start; then highlighted
    const int tops[3] = {MarkedTop, MarkedTop, PlainTop};
    const int bottoms[3] = {MarkedBottom, PlainBottom, MarkedBottom};
    for (int k = 0; k < 6; ++k)
    {
        const bool lit = k >= 3;
        const Bitmaps4& set = lit ? highlightCaps : caps;
        tabImages[k] = std::make_unique<wxBitmap>(BarWidth, length);
        wxMemoryDC dc(*tabImages[k]);
        dc.SetBackground(wxBrush(background));
        dc.Clear();
        const wxColour line = lit ? highlight : outline;
        dc.SetPen(*wxTRANSPARENT_PEN);
        dc.SetBrush(wxBrush(CtoWxC(Color(TabFill(line).r, TabFill(line).g, TabFill(line).b))));
        // The body runs a little under both caps, which are painted last and cover the overlap. At
        // length 29 it fills rows 12 to 17, and the bottom cap begins at row 16.
        dc.DrawRectangle(1, 12, 9, length - 23);
        dc.SetPen(wxPen(line, 1));
        dc.DrawLine(0, 12, 0, length - 12 + 1);
        dc.DrawLine(10, 12, 10, length - 12 + 1);
        painting::DrawWhole(dc, set[tops[k % 3]].get(), 0, 0);
        painting::DrawWhole(dc, set[bottoms[k % 3]].get(), 0, length - CapHeight);
    }
}

void VornSimpleScrollBar::SetButtonCaches(std::unique_ptr<VornwxBitmapCache> up,
                                          std::unique_ptr<VornwxBitmapCache> down)
{
    // The bar takes ownership, while Create hands the buttons plain pointers to these caches.
    upCache = std::move(up);
    downCache = std::move(down);
}

void VornSimpleScrollBar::MakeButtonImages()
{
    wxImage base = Cleared(BarWidth, ButtonHeight, background);
    {
        auto smooth = AntiAlias(CreateFilter(base));
        DrawArc(*smooth, 1, 0, 10, 9, WxCtoCA(outline));
        auto plain = CreateFilter(base);
        DrawLine(*plain, 10, 10, 10, 12, WxCtoCA(outline));
    }
    wxImage normal = base.Copy();
    DrawArrow(normal, 3, 7, 2, 4, outline);
    wxImage over = base.Copy();
    DrawArrow(over, 3, 7, 2, 4, highlight);
    // Index 0 is the normal arrow, 1 the highlighted one and 2 the bare button. The sources table
    // below reuses the normal picture for the pressed state and shows a disabled button without an
    // arrow.
    wxImage up[3] = {normal, over, base};
    wxImage down[3] = {Flipped(normal, &FlipVert), Flipped(over, &FlipVert), Flipped(base, &FlipVert)};
    auto upImages = std::make_unique<VornwxBitmapCache>();
    auto downImages = std::make_unique<VornwxBitmapCache>();
    const VORNIMAGETYPE states[4] = {VORNIMAGE_OFF, VORNIMAGE_OFF_MOUSE_OVER, VORNIMAGE_OFF_DOWN,
                                     VORNIMAGE_DISABLED_OFF};
    const int sources[4] = {0, 1, 0, 2};
    for (int k = 0; k < 4; ++k)
    {
        wxImage u = leftFlag ? up[sources[k]] : Flipped(up[sources[k]], &FlipHoz);
        wxImage d = leftFlag ? down[sources[k]] : Flipped(down[sources[k]], &FlipHoz);
        upImages->AssignImageOwn(states[k], new wxBitmap(u));
        downImages->AssignImageOwn(states[k], new wxBitmap(d));
    }
    SetButtonCaches(std::move(upImages), std::move(downImages));
}

void VornSimpleScrollBar::SetSliderVal(double value, bool notify)
{
    // An equal value returns before any repaint, and NaN is refused because clamp would let it
    // through.
    if (std::isnan(value) || value == sliderValue)
        return;
    const double old = sliderValue;
    sliderValue = std::clamp(value, 0.0, 1.0);
    Refresh(false);
    // A request beyond an end that leaves the value as it was tells no one.
    if (notify && sliderValue != old)
        OnSliderChange();
}

void VornSimpleScrollBar::SetFractionVal(double fraction)
{
    if (std::isnan(fraction) || fraction == visibleFraction)
        return;
    // The lower limit keeps the fraction above zero, as OnUpdate divides by it.
    visibleFraction = std::clamp(fraction, 0.0001, 0.9999);
    // A new fraction can change the tab's length, and OnDraw by itself rebuilds the pictures only
    // when it makes a new buffer.
    MakeTabImages();
    Refresh(false);
}

void VornSimpleScrollBar::ScrollUp(int)
{
    // An arrow step is a quarter of the visible part: with a fraction of 0.2 the slider moves by
    // 0.05. The page keys move by the whole fraction.
    SetSliderVal(sliderValue - 0.25 * visibleFraction, true);
    Refresh(false);
}

void VornSimpleScrollBar::ScrollDown(int)
{
    SetSliderVal(sliderValue + 0.25 * visibleFraction, true);
    Refresh(false);
}

void VornSimpleScrollBar::OnKey(VornWindowKeyEvent& event)
{
    // During a drag the pointer decides the position, so keys are passed on instead of competing
    // with it.
    if (!IsEnabled() || dragging)
    {
        event.Skip();
        return;
    }
    switch (event.GetKeyCode())
    {
    case WXK_UP:
        ScrollUp(1);
        break;
    case WXK_DOWN:
        ScrollDown(1);
        break;
    case WXK_PAGEUP:
        SetSliderVal(sliderValue - visibleFraction, true);
        break;
    case WXK_PAGEDOWN:
        SetSliderVal(sliderValue + visibleFraction, true);
        break;
    case WXK_HOME:
        SetSliderVal(0.0, true);
        break;
    case WXK_END:
        SetSliderVal(1.0, true);
        break;
    default:
        event.Skip();
    }
}

void VornSimpleScrollBar::OnUpdate(unsigned, VornControl* source, VornControlHint* hint)
{
    // The bar is itself a member of the group, so its own reports are ignored.
    if (source == this)
        return;
    const auto* moment = dynamic_cast<VornMomentHint*>(hint);
    if (moment == nullptr || GetHeight() <= 0)
        return;
    // Height divided by the visible fraction is the full content length. At height 200 and
    // fraction 0.5 that is 400, so a step of 20 moves the slider by 0.05. The first report of a
    // press uses initialStep, later ones momentStep.
    const double step = (moment->first ? initialStep : momentStep) / (GetHeight() / visibleFraction);
    if (source == upButton)
        SetSliderVal(sliderValue - step, true);
    else if (source == downButton)
        SetSliderVal(sliderValue + step, true);
}

void VornSimpleScrollBar::OnMouseButton()
{
    int x = 0;
    int y = 0;
    GetLastMousePos(x, y);
    if (GetMouseDown())
    {
        const int top = GetTabTop();
        if (top <= y && y < top + GetTabLength())
        {
            dragging = true;
            CaptureMouse();
            // The value and pointer position at the press are kept, and each later move is
            // measured from them. A press beside the tab starts nothing.
            dragStartValue = sliderValue;
            dragStartY = y;
        }
        return;
    }
    EndDrag();
    // With the drag already ended, this call only brings the highlight up to date, as the pointer
    // may have been released away from the tab.
    OnMouseMove(x, y);
}

void VornSimpleScrollBar::EndDrag()
{
    dragging = false;
    ReleaseMouse();
}

void VornSimpleScrollBar::OnEnable(bool enable)
{
    if (!enable)
    {
        EndDrag();
        // A disabled bar must not keep the hover look, since the pointer may never be seen
        // leaving.
        highlighted = false;
    }
    // The buttons exist only if the bar was created with endButtons set.
    if (upButton != nullptr)
        upButton->SetEnabled(enable);
    if (downButton != nullptr)
        downButton->SetEnabled(enable);
}

void VornSimpleScrollBar::OnMouseMove(int x, int y)
{
    const int top = GetTabTop();
    bool over = top <= y && y < top + GetTabLength() && 0 <= x && x <= GetWidth();
    if (dragging)
    {
        over = true;
        const int travel = GetScrollHeight() - GetTabLength();
        // Measured from the press and not from the last move, so overshooting an end does not
        // shift the grip. With travel 88 and a start value of 0.25, moving 22 pixels down gives
        // 0.5. A tab without travel gives 0.
        const double value = travel > 0 ? dragStartValue + static_cast<double>(y - dragStartY) / travel : 0.0;
        if (value != sliderValue)
        {
            // Set before SetSliderVal, whose repaint then shows both the new place and the
            // highlight.
            highlighted = over;
            SetSliderVal(value, true);
            return;
        }
    }
    if (over != highlighted)
    {
        highlighted = over;
        Refresh(false);
    }
}

void VornSimpleScrollBar::OnMouseLeaving()
{
    // A dragged tab stays lit even when the pointer strays off the bar.
    if (highlighted && !dragging)
    {
        highlighted = false;
        Refresh(false);
    }
}

void VornSimpleScrollBar::OnDraw(wxDC* dc)
{
    const int width = GetWidth();
    const int height = GetHeight();
    if (width <= 0 || height <= 0)
        return;
    // A size change drops the buffer, and making the new one is also the moment when the buttons
    // are placed and the tab pictures checked against the new height.
    if (backBuffer && (backBuffer->GetWidth() != width || backBuffer->GetHeight() != height))
        backBuffer.reset();
    if (!backBuffer)
    {
        backBuffer = std::make_unique<wxBitmap>(width, height);
        if (upButton != nullptr)
        {
            upButton->SetPosition(0, 0);
            downButton->SetPosition(0, height - downButton->GetHeight());
        }
        MakeTabImages();
    }
    {
        wxMemoryDC memory(*backBuffer);
        memory.SetBackground(wxBrush(background));
        memory.SetBrush(wxBrush(background));
        memory.SetPen(wxPen(outline, 1));
        memory.Clear();
        // Exact comparison works because SetSliderVal clamps to precisely 0.0 and 1.0. The result
        // picks middle, end or start, and adding 3 gives the highlighted version.
        const int kind = sliderValue == 0.0 ? 2 : sliderValue == 1.0 ? 1 : 0;
        const wxBitmap* tab = tabImages[kind + (highlighted ? 3 : 0)].get();
        if (endButtons)
        {
            const int separator = leftFlag ? width - 1 : 0;
            memory.DrawLine(separator, ButtonHeight, separator, GetScrollHeight() + ButtonHeight + 1);
        }
        // The separator column is never painted over.
        const int column = leftFlag ? 0 : 1;
        if (tab != nullptr && tab->IsOk())
        {
            wxMemoryDC source;
            source.SelectObjectAsSource(*tab);
            // Copies 10 of the 11 columns: 0 to 9 with leftFlag set, otherwise 1 to 10. Source and
            // target use the same column, so the picture is not shifted.
            memory.Blit(column, GetTabTop(), BarWidth - 1, tab->GetHeight(), &source, column, 0);
        }
    }
    painting::Show(*dc, *backBuffer, IsEnabled(), background);
}
