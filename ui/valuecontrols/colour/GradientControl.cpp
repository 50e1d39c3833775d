/*
 * Stacks four views of one gradient, a range bar, a summary, a colour slug and a key editor, and
 * lets them work together through a private group. Create builds the parts and gives them the
 * gradient, the colours and the display range. After that, Bind and the colour setters pass each
 * change down, and SetDirty marks the slug and summary for rebuilding. The gradient is held by
 * plain pointer and not freed here, so it must outlive its binding.
 */
#include "VornUI/GradientControl.h"

#include "VornUI/ColourControl.h"
#include "VornUI/ColourSlug.h"
#include "VornUI/GradientSummary.h"
#include "VornUI/RasterConvert.h"
#include "VornUI/VornWindowKeyEvent.h"

namespace
{
constexpr int Margin = 15;
const Color DefaultForeground(64 / 255.0, 64 / 255.0, 64 / 255.0);
const Color DefaultBackground(200 / 255.0, 200 / 255.0, 200 / 255.0);
} // namespace

GradientControl::GradientControl()
{
    group.Register(ControlId, static_cast<VornControl*>(this));
    SetFgColour(DefaultForeground);
    SetBgColour(DefaultBackground);
    range.SetDisplayRange(displayMin, displayMax);
    wxEvtHandler::Bind(VORN_EVT_KEY_PRESS, &GradientControl::OnKeyPress, this);
    wxEvtHandler::Bind(VORN_EVT_KEY_RELEASE, &GradientControl::OnKeyRelease, this);
}

GradientControl::~GradientControl()
{
    // The parts were created with a pointer to group, so they go while the control is still
    // registered in it.
    Clear();
    group.DeRegister(ControlId, true);
}

bool GradientControl::Create(const RESOURCES& res, int x, int y, int w, int h, wxWindow* parent, int id,
                             VornControlGroup* hostGroup, long style)
{
    const bool created = VornControl::Create(x, y, w, h, parent, id, hostGroup, style);
    if (!created)
        return false;
    // Has to come before back is read below, so that the parts get the created window's background
    // and not the default grey.
    VornWindow::SetBgColour(GetBackgroundColour());
    const Color fore = WxCtoC(GetFgColour());
    const Color back = WxCtoC(GetBgColour());
    if (range.VornControl::Create(0, 0, w, 20, this, RangeId, &group, style))
    {
        range.SetSpace(Margin, Margin);
        range.VornWindow::SetFgColour(fore);
        range.VornWindow::SetBgColour(back);
    }
    slug = std::make_unique<ColourSlug>();
    // The slug is the one part whose failure fails Create. It is reset first, so that the null
    // checks elsewhere pass over it.
    if (!slug->Create(ColourSlug::Images{res.leftPage, res.rightPage}, 0, 35, w, 75, this, SlugId, &group, style))
    {
        slug.reset();
        return false;
    }
    slug->Bind(gradient);
    slug->VornWindow::SetFgColour(fore);
    slug->VornWindow::SetBgColour(back);
    // Must follow the slug's Create, which puts its range back to 0 to 1.
    slug->SetDisplayRange(displayMin, displayMax);

    summary = std::make_unique<GradientSummary>();
    // The summary covers rows 20 to 35 and the slug starts at 35, so they share one row; the
    // slug's last row, 109, is likewise the key editor's first.
    if (summary->VornControl::Create(0, 20, w, 16, this, SummaryId, &group, style))
    {
        summary->Bind(gradient);
        summary->VornWindow::SetFgColour(fore);
        summary->VornWindow::SetBgColour(back);
        summary->SetSpace(Margin, Margin);
    }

    keys = std::make_unique<ColourControl>();
    keys->SetFgColour(fore);
    keys->SetBgColour(back);
    if (keys->Create(ColourControl::RESOURCES{res.assets, back}, 0, 109, w, 1000, this, KeyEditorId, &group,
                     style))
    {
        keys->Bind(gradient);
        keys->SetSpace(Margin, Margin);
        keys->SetDisplayRange(displayMin, displayMax);
    }
    return true;
}

void GradientControl::PickColour(int, int, Color& colour)
{
    colour = Color(1.0, 0.5, 0.3);
}

// Works before Create too: the pointer is kept and Create hands it to the new parts. Binding the
// same gradient again marks nothing stale, so a change to its contents needs SetDirty or a hint.
void GradientControl::Bind(Gradient* newGradient)
{
    const bool changed = newGradient != gradient;
    gradient = newGradient;
    if (slug)
        slug->Bind(newGradient);
    if (summary)
        summary->Bind(newGradient);
    if (keys)
        keys->Bind(newGradient);
    if (changed)
        SetDirty(true);
}

// Only setting the flag reaches the parts and repaints; clearing it touches this control alone.
void GradientControl::SetDirty(bool dirty)
{
    VornControl::SetDirty(dirty);
    if (!dirty)
        return;
    if (slug)
        slug->SetDirty();
    if (summary)
        summary->SetDirty();
    Refresh(false);
}

// The constructor calls this before Create has made the other parts, hence the null checks; range
// is a direct member and needs none.
void GradientControl::SetFgColour(const Color& colour)
{
    VornWindow::SetFgColour(colour);
    range.VornWindow::SetFgColour(colour);
    if (slug)
        slug->VornWindow::SetFgColour(colour);
    if (keys)
        keys->SetFgColour(colour);
    if (summary)
        summary->VornWindow::SetFgColour(colour);
}

void GradientControl::SetBgColour(const Color& colour)
{
    VornWindow::SetBgColour(colour);
    range.VornWindow::SetBgColour(colour);
    if (slug)
        slug->VornWindow::SetBgColour(colour);
    if (keys)
        keys->SetBgColour(colour);
    if (summary)
        summary->VornWindow::SetBgColour(colour);
}

void GradientControl::DeleteKeyPressed()
{
    if (keys)
        keys->DeleteKeyPressed();
}

void GradientControl::Clear()
{
    slug.reset();
    keys.reset();
    summary.reset();
}

void GradientControl::OnDraw(wxDC* dc)
{
    ClearDirty();
    VornWindow::OnDraw(dc);
}

void GradientControl::OnKeyPress(VornWindowKeyEvent& event)
{
    // Backspace deletes the same way as Delete. Neither key event is skipped, so wx looks for no
    // further handler.
    if (event.GetKeyCode() == WXK_DELETE || event.GetKeyCode() == WXK_BACK)
        DeleteKeyPressed();
}

// Even an empty handler consumes the release, since it does not call Skip.
void GradientControl::OnKeyRelease(VornWindowKeyEvent&)
{
}
