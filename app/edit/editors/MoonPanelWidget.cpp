/*
 * Shows satellites as buttons on a common distance scale and lets the mouse select and drag them.
 * Mouse events change the selected index, the dragging flag and the button states, then ask for a
 * repaint, which OnDraw composes off screen. The selection is an index into buttons, or -1 for
 * none, so code that erases a button has to correct it. Rescale refits the scale whenever buttons
 * come, go or are let go.
 */
#include "edit/editors/MoonPanelWidget.h"

#include "edit/editors/VornMUIMoonEdit.h"
#include "edit/editors/VornMoonButton.h"
#include "edit/editors/VornRingButton.h"
#include "services/GlobalAssets.h"

#include "VornCore/Core.h"
#include "VornCore/Satellite.h"
#include "VornCore/TList.h"
#include "VornUI/FilterDrawing.h"
#include "VornUI/FilterFactories.h"
#include "VornUI/RasterConvert.h"

#include <wx/dcmemory.h>

#include <algorithm>

wxBEGIN_EVENT_TABLE(MoonPanelWidget, VornWindow)
    EVT_LEFT_DOWN(MoonPanelWidget::OnLeftDown)
    EVT_LEFT_UP(MoonPanelWidget::OnLeftUp)
    EVT_MOTION(MoonPanelWidget::OnMotion)
    EVT_LEAVE_WINDOW(MoonPanelWidget::OnLeave)
wxEND_EVENT_TABLE()

MoonPanelWidget::MoonPanelWidget(wxWindow* parent, int id, const wxPoint& position, const wxSize& size)
    : VornWindow(position.x, position.y, size.x, size.y, parent, id, 0),
      image(size.x, size.y),
      buttonImages(SkinImages("mui_moonbtn_states.sts")),
      background(SkinColour("mui_editor_bg")),
      foreground(SkinColour("mui_editor_fg"))
{
    SetBgColour(background);
    SetFgColour(foreground);
}

MoonPanelWidget::~MoonPanelWidget() = default;

VornMoonButton* MoonPanelWidget::GetButton(int index) const
{
    // An index of -1 gives null, which is how Selected reports that nothing is selected.
    return index >= 0 && index < ButtonCount() ? buttons[static_cast<size_t>(index)].get() : nullptr;
}

VornMoonButton* MoonPanelWidget::Selected() const
{
    return GetButton(selected);
}

VornMoonButton* MoonPanelWidget::FindButton(const Satellite* satellite) const
{
    for (const auto& button : buttons)
        if (button->GetSatellite() == satellite)
            return button.get();
    return nullptr;
}

void MoonPanelWidget::AddSatellite(Satellite* satellite)
{
    if (satellite == nullptr)
        return;
    std::unique_ptr<VornMoonButton> button;
    if (satellite->ObjectID() == PRing::ID)
        button = std::make_unique<VornRingButton>(this, buttonImages, satellite, satellite->GetDistance(), scale);
    else
        button = std::make_unique<VornMoonButton>(this, buttonImages, satellite, satellite->GetDistance(), scale);
    button->SetState(VornMoonButton::Off);
    buttons.push_back(std::move(button));
    // The button was made with the old scale; this widens the scale for all buttons if the new
    // satellite lies farther out.
    Rescale();
}

void MoonPanelWidget::SelectSatellite(Satellite* satellite)
{
    if (VornMoonButton* old = Selected())
        old->SetState(VornMoonButton::Off);
    // A satellite without a button, or null, leaves nothing selected.
    selected = -1;
    for (int i = 0; i < ButtonCount(); ++i)
        if (buttons[static_cast<size_t>(i)]->GetSatellite() == satellite)
        {
            selected = i;
            buttons[static_cast<size_t>(i)]->SetState(VornMoonButton::On);
            break;
        }
    Refresh(false);
}

void MoonPanelWidget::RemoveSatellite(Satellite* satellite)
{
    const auto found = std::find_if(buttons.begin(), buttons.end(),
                                     [satellite](const auto& button) { return button->GetSatellite() == satellite; });
    if (found == buttons.end())
        return;
    const int index = static_cast<int>(found - buttons.begin());
    // Erasing moves the later buttons down by one. With button 3 selected, removing button 1 makes
    // the selection 2, while removing button 4 leaves it at 3.
    if (index == selected)
    {
        selected = -1;
        // A drag of the button cannot go on without it.
        dragging = false;
        ReleaseMouse();
    }
    else if (index < selected)
        --selected;
    buttons.erase(found);
    Rescale();
}

void MoonPanelWidget::Rescale()
{
    double largest = 0.0;
    for (const auto& button : buttons)
        largest = std::max(largest, button->GetValue());
    // SmallestScale is the floor, used when there are no buttons or all their values are smaller.
    scale = std::max(largest, SmallestScale);
    for (const auto& button : buttons)
        button->SetScale(scale);
    Refresh(false);
}

double MoonPanelWidget::ScaleUp()
{
    // Grows the stored scale by one percent, 100 to 101. The buttons are not told; they keep their
    // scale until a SetScale pass such as the one in IncreaseScale.
    scale *= 1.01;
    return scale;
}

void MoonPanelWidget::IncreaseScale()
{
    // Adds the distance that three pixels stand for: a scale of 100 on a panel 300 wide becomes
    // 101.
    scale += scale / GetWidth() * 3.0;
    for (const auto& button : buttons)
        button->SetScale(scale);
    Refresh(false);
}

void MoonPanelWidget::SetSelectedValue(double distance)
{
    VornMoonButton* button = Selected();
    // During a drag the mouse decides the value, so a distance from outside is ignored.
    if (button == nullptr || dragging)
        return;
    button->SetValueAndScale(distance, scale);
    Rescale();
}

void MoonPanelWidget::OnDraw(wxDC* dc)
{
    const int w = GetWidth();
    const int h = GetHeight();
    if (w <= 0 || h <= 0)
        return;
    // The buffer is reallocated only when the panel's size has changed.
    if (image.GetWidth() != w || image.GetHeight() != h)
        image.Create(w, h);
    const ColorA back = WxCtoCA(background);
    const ColorA fore = WxCtoCA(foreground);
    {
        // The filters draw into image and end with this block, before the bitmap is made from it.
        auto plain = CreateFilter(image);
        Clear(*plain, back);
        auto smooth = AntiAlias(CreateFilter(image));
        DrawCircle(*smooth, MarkerX, MarkerY, MarkerRadius, fore, false);
        if (const VornMoonButton* button = Selected())
            DrawArc(*smooth, MarkerX, MarkerY, button->GetX() + button->GetWidth() / 2,
                    button->GetY() + button->GetHeight(), fore);
        // The filled disc covers the part of the arc inside the marker, and the outline is then
        // drawn again, so the arc seems to start at the marker's edge.
        DrawCircle(*smooth, MarkerX, MarkerY, MarkerRadius, back, true);
        DrawCircle(*smooth, MarkerX, MarkerY, MarkerRadius, fore, false);
    }
    bitmap = wxBitmap(image);
    {
        // The block ends the memory DC's hold on the bitmap, which must not be selected into it
        // while it is drawn to dc below.
        wxMemoryDC memory(bitmap);
        memory.SetPen(wxPen(foreground, 1));
        memory.DrawLine(0, 29, w, 29);
        for (const auto& button : buttons)
            button->Draw(&memory);
        // Drawn twice so the selected button is on top.
        if (VornMoonButton* button = Selected())
            button->Draw(&memory);
    }
    dc->DrawBitmap(bitmap, 0, 0, false);
}

void MoonPanelWidget::DropVanished()
{
    if (globalCore == nullptr)
        return;
    TList<Satellite*>& world = globalCore->Satellites();
    // Gathered first, because RemoveSatellite erases from buttons and would invalidate the
    // iterators of the loop above it. A vanished satellite may no longer exist, so just its
    // address is used.
    std::vector<Satellite*> gone;
    for (const auto& button : buttons)
        if (!world.Contains(button->GetSatellite()))
            gone.push_back(button->GetSatellite());
    for (Satellite* satellite : gone)
        RemoveSatellite(satellite);
}

void MoonPanelWidget::OnLeftDown(wxMouseEvent& event)
{
    // Must come before old is read, since dropping a button can shift or clear the selection.
    DropVanished();
    const int old = selected;
    selected = -1;
    if (VornMoonButton* previous = GetButton(old))
    {
        // The selected button gets the first try, matching its place on top in the drawing.
        // Pressing it again starts a drag without telling the owner.
        if (previous->Press(event))
        {
            CaptureMouse();
            selected = old;
            dragging = true;
            Refresh(false);
            return;
        }
        previous->SetState(VornMoonButton::Off);
    }
    SelectHit(event);
    if (selected < 0 && old >= 0)
    {
        // A press beside every button keeps the selection.
        selected = old;
        buttons[static_cast<size_t>(old)]->SetState(VornMoonButton::On);
    }
    Refresh(false);
}

void MoonPanelWidget::SelectHit(const wxMouseEvent& event)
{
    // Where buttons overlap, the first in the list that accepts the press wins.
    for (int i = 0; i < ButtonCount(); ++i)
    {
        VornMoonButton* button = buttons[static_cast<size_t>(i)].get();
        if (!button->Press(event))
            continue;
        selected = i;
        // With the mouse captured, motion and the release still arrive when the pointer leaves the
        // panel during the drag.
        CaptureMouse();
        dragging = true;
        // Told last, so that a call back into the panel finds the new selection in place.
        if (owner != nullptr)
        {
            owner->EditSatellite(button->GetSatellite());
            owner->RefillList();
        }
        return;
    }
}

void MoonPanelWidget::OnMotion(wxMouseEvent& event)
{
    VornMoonButton* current = Selected();
    if (dragging && current != nullptr)
        current->Drag(event);
    else
        Hover(event);
    Refresh(false);
}

void MoonPanelWidget::Hover(const wxMouseEvent& event)
{
    // Drag doubles as the hover test here through its result. The selected button is asked first,
    // then the others in list order until one answers.
    VornMoonButton* winner = Selected();
    if (winner == nullptr || !winner->Drag(event))
    {
        winner = nullptr;
        for (const auto& button : buttons)
            if (button->Drag(event))
            {
                winner = button.get();
                break;
            }
    }
    // Switches off the losers but not a button that is On, so the selection stays visible while
    // another button is hovered.
    for (const auto& button : buttons)
        if (button.get() != winner && button->GetState() != VornMoonButton::On)
            button->SetState(VornMoonButton::Off);
}

void MoonPanelWidget::OnLeave(wxMouseEvent&)
{
    for (const auto& button : buttons)
        if (button->GetState() != VornMoonButton::On)
            button->SetState(VornMoonButton::Off);
    Refresh(false);
}

void MoonPanelWidget::OnLeftUp(wxMouseEvent&)
{
    dragging = false;
    if (VornMoonButton* current = Selected())
    {
        current->Release();
        // Set after Release, so the selected button ends as On whatever state Release left.
        current->SetState(VornMoonButton::On);
    }
    ReleaseMouse();
    // Refits the scale to where the button was dropped: one moved from 40 to 5, with the others
    // reaching 10, brings the scale to 10 unless SmallestScale is larger.
    Rescale();
}
