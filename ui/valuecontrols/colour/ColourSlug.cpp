/*
 * Draws the visible stretch of a gradient as a row of one-pixel colour columns between two paging
 * buttons, and adds a key where the user clicks. The columns are cached: SetDirty marks them stale
 * and the next OnDraw rebuilds them. The buttons talk to the slug through its own buttonGroup, and
 * their hints lead from OnUpdate to Page. Changes made here go out through Report to the group the
 * slug was created in.
 */
#include "VornUI/ColourSlug.h"

#include "../Painting.h"

#include "VornUI/GradientHintAdd.h"
#include "VornUI/GradientHintMove.h"
#include "VornUI/GradientHintRange.h"
#include "VornUI/VornMomentHint.h"
#include "VornUtil/Gradient.h"


#include <algorithm>
#include <cstdlib>

namespace
{
const Color Unbound(1.0, 1.0, 0.0);
constexpr int PageFirstDelay = 500;
constexpr int PageInterval = 50;
// The frame lines at x 15 and w - 16 in OnDraw, and the 32 taken off the width for the columns,
// rest on this width; change them together.
constexpr int ButtonWidth = 15;
} // namespace

ColourSlug::ColourSlug()
{
    // The slug joins its own button group so that OnUpdate hears the two buttons.
    buttonGroup.Register(SlugId, static_cast<VornControl*>(this));
}

ColourSlug::~ColourSlug()
{
    buttonGroup.DeRegister(SlugId, true);
}

bool ColourSlug::Create(const Images& images, int x, int y, int w, int h, wxWindow* parent, int id,
                        VornControlGroup* group, long style)
{
    const bool created = VornControl::Create(x, y, w, h, parent, id, group, style);
    if (!created)
        return false;
    leftButton.Create(images.left, 0, 0, this, LeftButtonId, &buttonGroup, 0, PageFirstDelay, PageInterval);
    rightButton.Create(images.right, w - ButtonWidth, 0, this, RightButtonId, &buttonGroup, 0, PageFirstDelay,
                       PageInterval);
    SetDisplayRange(0.0, 1.0);
    return true;
}

void ColourSlug::SetDisplayRange(double min, double max)
{
    GradientControlComp::SetDisplayRange(min, max);
    EnableButtons();
}

void ColourSlug::EnableButtons()
{
    // A button without a window is skipped, so the range may be set before Create. Each button is
    // live only while there is gradient left to show on its side.
    if (leftButton.GetHandle() != nullptr)
        leftButton.SetEnabled(displayMin > 0.0);
    if (rightButton.GetHandle() != nullptr)
        rightButton.SetEnabled(displayMax < 1.0);
}

void ColourSlug::RebuildColumns(int w)
{
    // Each side gives up 16 pixels, 15 for the button and 1 for the frame line: a width of 132
    // leaves 100 columns. A narrower slug than 32 gets none.
    const int n = std::max(w - 32, 0);
    columns.resize(n);
    // Dividing by n - 1 puts the first column on displayMin and the last on displayMax; with 100
    // columns over 0 to 1 the step is 1/99. The test for n > 1 also keeps a single column from
    // dividing by zero.
    const double step = n > 1 ? (displayMax - displayMin) / (n - 1) : 0.0;
    for (int i = 0; i < n; ++i)
    {
        // A single column shows the start of the range.
        columns[i].position = displayMin + step * i;
        if (gradient != nullptr)
            gradient->GetColour(columns[i].position, columns[i].colour);
        else
            columns[i].colour = Unbound;
    }
    builtMin = displayMin;
    builtMax = displayMax;
    ClearDirty();
}

void ColourSlug::OnDraw(wxDC* dc)
{
    int w = 0;
    int h = 0;
    GetClientSize(w, h);
    if (w <= 0 || h <= 0)
        return;
    if (IsDirty())
        RebuildColumns(w);
    painting::Compose(*dc, w, h, GetBgColour(), [&](wxDC& memory) {
        const wxPen fore(GetFgColour(), 1);
        memory.SetPen(fore);
        memory.SetBrush(wxBrush(GetBgColour()));
        memory.DrawRectangle(0, 0, w, h / 2);
        memory.SetBrush(wxBrush(GetFgColour()));
        memory.DrawRectangle(0, h / 2, w, h / 2);
        for (int i = 0; i < static_cast<int>(columns.size()); ++i)
        {
            memory.SetPen(wxPen(painting::Visible(columns[i].colour), 1));
            // DrawLine leaves out its end point, so at a height of 75 the line ends at row 73,
            // clear of the frame's bottom line at row 74.
            memory.DrawLine(FirstColumnX + i, 1, FirstColumnX + i, std::min(76, h - 1));
        }
        memory.SetPen(fore);
        memory.DrawLine(15, 0, 15, h - 1);
        memory.DrawLine(w - 16, 0, w - 16, h - 1);
        memory.DrawLine(15, 0, w - 15, 0);
        memory.DrawLine(15, h - 1, w - 15, h - 1);
    });
}

void ColourSlug::OnMouseDownLeft()
{
    if (!GetMouseDownLeft() || gradient == nullptr)
        return;
    int x = 0;
    int y = 0;
    int mx = 0;
    int my = 0;
    GetLastDownPos(x, y);
    GetLastMousePos(mx, my);
    const int n = GetWidth() - 32;
    // A pointer more than 2 pixels from where it went down counts as a drag and adds nothing. The
    // test on n also guards the division below.
    if (std::abs(mx - x) > 2 || std::abs(my - y) > 2 || x < FirstColumnX || x > n + 15 || n <= 0)
        return;
    const double p = displayMin + (displayMax - displayMin) * (x - 14) / n;
    Gradient::CONTROL_POINT key{0, p, Color(0.0), true, true, true};
    // The key starts with the colour the gradient already has at that place.
    gradient->GetColour(p, key.colour);
    GradientHintAdd hint(gradient->AddPoint(key));
    Report(&hint);
}

// Moves the range by its own width, or by what is left before the end, so the width stays the
// same. From 0.25 to 0.75 the width is 0.5 but only 0.25 remains on the left, which gives 0 to
// 0.5.
void ColourSlug::Page(VornControl* source)
{
    const double width = displayMax - displayMin;
    double e = 0.0;
    double min = displayMin;
    double max = displayMax;
    if (source == &leftButton && displayMin > 0.0)
    {
        e = std::min(displayMin, width);
        min -= e;
        max -= e;
    }
    else if (source == &rightButton && displayMax < 1.0)
    {
        e = std::min(1.0 - displayMax, width);
        min += e;
        max += e;
    }
    if (e <= 0.0)
        return;
    // The slug has to mark itself stale here, because OnUpdate ignores the range hint it reports
    // below as its own.
    displayMin = min;
    displayMax = max;
    SetDirty();
    Refresh(false);
    GradientHintRange hint(min, max);
    Report(&hint);
}

void ColourSlug::OnUpdate(unsigned id, VornControl* source, VornControlHint* hint)
{
    if (source == this)
        return;
    const auto alive = Watch();
    if (dynamic_cast<GradientHintMove*>(hint) != nullptr)
    {
        SetDirty();
        Refresh(false);
    }
    else if (dynamic_cast<VornMomentHint*>(hint) != nullptr)
        Page(source);
    else
        GradientControlComp::OnUpdate(id, source, hint);
    // Page changes the range without touching the buttons, so they are set here, unless the report
    // it sent has destroyed the slug.
    if (!alive.expired())
        EnableButtons();
}
