/*
 * Tracks the pointer over one image button and turns its flags into an image number. Each mouse
 * handler updates the hover and pressed flags, then calls UpdateState, and its answer tells the
 * caller whether a flag changed. Draw picks the picture for the current state, falling back to a
 * plainer one when the set lacks it. A completed click goes to the owning page.
 */
#include "shell/BaseStartUpButton.h"

#include <wx/dc.h>
#include <wx/event.h>

#include "VornUI/VornwxBitmapCache.h"
#include "shell/BaseStateClass.h"

namespace
{
// The state drawn instead when the image set lacks one; 0 ends the search.
int FallbackState(int state)
{
    // Each step leads to a plainer look and ends at 0: a missing 9 tries 5, then 2; a missing 8
    // tries 4, then 3.
    switch (state)
    {
    case 4:
    case 6:
        return 3;
    case 5:
    case 7:
        return 2;
    case 8:
        return 4;
    case 9:
        return 5;
    default:
        return 0;
    }
}
} // namespace

BaseStartUpButton::BaseStartUpButton(BaseStateClass* owner, int buttonId, std::unique_ptr<VornwxBitmapCache> set,
                                     int left, int top, int w, int h)
    : x(left), y(top), width(w), height(h), id(buttonId), page(owner), images(std::move(set))
{
}

BaseStartUpButton::~BaseStartUpButton() = default;

bool BaseStartUpButton::Inside(int px, int py) const
{
    // With x 10 and width 20, the columns 11 to 29 count as inside.
    return x < px && px < x + width && y < py && py < y + height;
}

void BaseStartUpButton::UpdateState()
{
    // Pressed wins over hover, so a button held down keeps its pressed look while the pointer is
    // dragged off it.
    if (on)
        state = pressed ? 8 : hover ? 4 : 3;
    else
        state = pressed ? 9 : hover ? 5 : 2;
}

void BaseStartUpButton::ClearHighlight()
{
    hover = false;
    pressed = false;
    UpdateState();
}

bool BaseStartUpButton::OnMouseMove(const wxMouseEvent& event)
{
    const bool was = hover;
    hover = Inside(event.GetX(), event.GetY());
    UpdateState();
    return was != hover;
}

bool BaseStartUpButton::OnMouseDown(const wxMouseEvent& event)
{
    const bool was = pressed;
    hover = Inside(event.GetX(), event.GetY());
    if (hover)
        pressed = true;
    UpdateState();
    return was != pressed;
}

bool BaseStartUpButton::OnMouseUp(const wxMouseEvent& event)
{
    // Taken before the flag is cleared: a click needs both a press that began here and a release
    // inside.
    const bool was = pressed;
    hover = Inside(event.GetX(), event.GetY());
    pressed = false;
    UpdateState();
    // The page may switch pages or end the dialog: the button's own state
    // is settled first.
    if (hover && was && page != nullptr)
        page->OnButton(id);
    return was;
}

void BaseStartUpButton::Draw(wxDC& dc)
{
    if (images == nullptr)
        return;
    const wxBitmap* image = nullptr;
    for (int s = state; s != 0 && image == nullptr; s = FallbackState(s))
        if (!images->GetImage(static_cast<VORNIMAGETYPE>(s), image))
            image = nullptr;
    if (image != nullptr && image->IsOk())
        dc.DrawBitmap(*image, x, y, false);
}
