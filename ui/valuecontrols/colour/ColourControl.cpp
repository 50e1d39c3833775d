/*
 * Edits the keys of a bound gradient: it draws them with their channel flags, lets the mouse
 * select, drag and toggle them, and shows the selected key's values in four rows of a tree panel.
 * The selection is an id, 0 for none, and the key is fetched anew through SelectedKey before an
 * edit. An edit changes that copy, stores it with SetPoint and then reports a hint. A report may
 * destroy the control, so methods that go on afterwards hold a Watch token and return once it has
 * expired.
 */
#include "VornUI/ColourControl.h"

#include "../Painting.h"

#include "VornUI/GradientControl.h"
#include "VornUI/GradientHintAdd.h"
#include "VornUI/GradientHintDelete.h"
#include "VornUI/GradientHintMove.h"
#include "VornUI/GradientHintScroll.h"
#include "VornUI/GradientHintSelect.h"
#include "VornUI/GradientHintValue.h"
#include "VornUI/MUITreeEditBase.h"
#include "VornUI/MUITreeSlider.h"
#include "VornUI/MUITreeSubSlider.h"
#include "VornUI/NodeChangedHint.h"
#include "VornUI/NodeChangingHint.h"
#include "VornUI/RasterConvert.h"
#include "VornUI/VornControlGroup.h"
#include "VornUI/VornMUIControlNode.h"
#include "VornUI/VornMainMUITreeControl.h"
#include "VornUI/VornTerminatorControl.h"
#include "VornUI/VornTreeBuilding.h"
#include "VornUI/VornTreeRootNode.h"

#include <wx/dcclient.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace
{
// In row order: the position comes first, so colour channel c sits in row c + 1.
const char* const RowLabels[ColourControl::RowCount] = {"Gradient Position", "Red", "Green", "Blue"};
// Where the rows' alignment points line up, and the tree panel's size.
constexpr int TreeAlignment = 200;
constexpr int TreeWidth = 400;
constexpr int TreeHeight = 500;
constexpr int KeyRowBottom = 50;
// How far from a key's centre, in pixels, a press still takes it.
constexpr int KeyReach = 6;
// Centres of the red, green and blue flags, and their tops.
constexpr int FlagCentre[3] = {19, 31, 43};
// Flags are 6 pixels high, so a top lies 3 above its centre, as 16 does for 19.
constexpr int FlagTop[3] = {16, 28, 40};
// Middle of the colour dot, which OnDraw paints from 193, 78 with a size of 15.
constexpr int BigDotX = 200;
constexpr int BigDotY = 85;
// A key that was already selected can be dragged only after the button has been held longer than
// this.
constexpr auto HoldBeforeDrag = std::chrono::milliseconds(100);

double Channel(const Gradient::CONTROL_POINT& key, int c)
{
    return key.colour[c];
}

bool InChannel(const Gradient::CONTROL_POINT& key, int c)
{
    return c == 0 ? key.inRed : c == 1 ? key.inGreen : key.inBlue;
}

// Gives access to the flag inside the key, so the caller can flip it in place.
bool& ChannelFlag(Gradient::CONTROL_POINT& key, int c)
{
    return c == 0 ? key.inRed : c == 1 ? key.inGreen : key.inBlue;
}

// The colour with the channels the key takes no part in blacked out.
Color Masked(const Gradient::CONTROL_POINT& key)
{
    return Color(key.inRed ? key.colour.r : 0.0, key.inGreen ? key.colour.g : 0.0,
                 key.inBlue ? key.colour.b : 0.0);
}

double RowValue(const Gradient::CONTROL_POINT& key, int row)
{
    return row == ColourControl::PositionRow ? key.position : Channel(key, row - 1);
}

void SetRowValue(Gradient::CONTROL_POINT& key, int row, double value)
{
    if (row == ColourControl::PositionRow)
        key.position = value;
    else
        key.colour[row - 1] = value;
}
} // namespace

ColourControl::ColourControl()
{
    pressTime = Now();
}

ColourControl::~ColourControl()
{
    // The group belongs to the panel, so the control has to leave it before the panel is
    // destroyed.
    if (treePanel)
        treePanel->GetTreeControlGroup()->DeRegister(static_cast<VornControl*>(this));
    // The array merely points into the tree; nulls keep LoadRows and EnableRows from following
    // pointers to rows that are going away.
    rows.fill(nullptr);
    treePanel.reset();
}

void ColourControl::SetClock(Clock newClock)
{
    clock = std::move(newClock);
    // Times from two clocks cannot be compared, so the press time starts again on the new one.
    pressTime = Now();
}

std::chrono::steady_clock::time_point ColourControl::Now() const
{
    return clock ? clock() : std::chrono::steady_clock::now();
}

bool ColourControl::Create(const RESOURCES& res, int x, int y, int w, int h, wxWindow* parent, int id,
                           VornControlGroup* group, long style)
{
    // A second call changes nothing and returns false.
    if (created)
        return false;
    VornControl::Create(x, y, w, h, parent, id, group, style);
    VornWindow::SetBgColour(res.background);
    treePanel = std::make_unique<VornMainMUITreeControl>();
    treePanel->SetLineCol(WxCtoC(GetFgColour()));
    treePanel->SetBackgroundCol(res.background);
    treePanel->Create(TreeAlignment, res.assets, 0, RowsTop, TreeWidth, TreeHeight, this, -1, nullptr, 0);
    for (int row = 0; row < RowCount; ++row)
        rows[row] = new MUITreeSlider(res.assets, RowLabels[row], false, 1.0, 0.0, 0.5, true);
    AddToBegin(treePanel.get(), rows[PositionRow]);
    for (int row = RedRow; row < RowCount; ++row)
        AddToEnd(treePanel.get(), rows[row]);
    AddToEnd(treePanel.get(), new VornTerminatorControl());
    treePanel->GetTreeRoot()->Refresh();
    treePanel->Show();
    // From here on, edits in the rows reach OnUpdate.
    treePanel->GetTreeControlGroup()->Register(static_cast<VornControl*>(this));
    created = true;
    EnableRows();
    return true;
}

void ColourControl::SetSpace(int left, int right)
{
    leftMargin = left;
    rightMargin = right;
}

void ColourControl::SetFgColour(const Color& colour)
{
    VornWindow::SetFgColour(colour);
    if (treePanel)
        treePanel->SetLineCol(colour);
}

void ColourControl::SetBgColour(const Color& colour)
{
    VornWindow::SetBgColour(colour);
    if (treePanel)
        treePanel->SetBackgroundCol(colour);
}

// Maps a position to a pixel, rounding down. With width 220, margins of 10 and a display of 0 to
// 1, position 0.5 lands on 110. The display range must not be empty.
int ColourControl::DrawX(double p) const
{
    const int usable = GetWidth() - leftMargin - rightMargin;
    return static_cast<int>(leftMargin + (p - displayMin) * usable / (displayMax - displayMin));
}

// The same mapping as DrawX but rounded to the nearest pixel: in that example 0.499 is drawn at
// 109 and hit at 110.
int ColourControl::HitX(double p) const
{
    const int usable = GetWidth() - leftMargin - rightMargin;
    return static_cast<int>(leftMargin + 0.5 + (p - displayMin) / (displayMax - displayMin) * usable);
}

// The way back from a pixel to a position, held to the displayed range: x 60 in a width of 220
// with margins of 10 gives 0.25. The test of usable also keeps the division from meeting zero.
double ColourControl::PositionOf(int x) const
{
    const int w = GetWidth();
    const int usable = w - leftMargin - rightMargin;
    if (x < leftMargin || usable <= 0)
        return displayMin;
    if (x > w - rightMargin)
        return displayMax;
    return displayMin + (displayMax - displayMin) * (x - leftMargin) / usable;
}

// Fills in a copy of the key; changes to it take effect only through SetPoint. False means no
// gradient, no selection or an id the gradient does not have.
bool ColourControl::SelectedKey(Gradient::CONTROL_POINT& key) const
{
    return selection != 0 && gradient != nullptr && gradient->GetPoint(selection, key);
}

void ColourControl::Bind(Gradient* newGradient)
{
    GradientControlComp::Bind(newGradient);
    // The selected id may not exist in the new gradient, in which case the rows are disabled.
    EnableRows();
}

void ColourControl::SetSelect(unsigned id)
{
    // Choosing the same key again sends no hint, which also stops a selection from going round in
    // circles between controls.
    if (id == selection || gradient == nullptr)
        return;
    selection = id;
    Gradient::CONTROL_POINT key{};
    if (gradient->GetPoint(id, key))
        LoadRows(key);
    // An id the gradient does not know stays selected but leaves the rows disabled.
    EnableRows();
    GradientHintSelect hint(id);
    // Comes last, as nothing may be touched afterwards without a Watch token.
    Report(&hint);
}

void ColourControl::LoadRows(const Gradient::CONTROL_POINT& key)
{
    for (int row = 0; row < RowCount; ++row)
    {
        auto* shown = static_cast<RealVal*>(rows[row]);
        if (shown == nullptr)
            continue;
        double current = 0.0;
        shown->GetValue(current);
        const double value = RowValue(key, row);
        // A row that already shows the value is left alone.
        if (current != value)
            shown->SetValue(value);
    }
}

// Row, slider and edit box hold separate flags, so all of them are set. They are usable only while
// the selection names an existing key.
void ColourControl::EnableRows()
{
    Gradient::CONTROL_POINT key{};
    const bool editable = SelectedKey(key);
    for (MUITreeSlider* row : rows)
    {
        if (row == nullptr)
            continue;
        row->SetEnabled(editable);
        if (MUITreeSubSlider* slider = row->GetSlider())
            slider->SetEnabled(editable);
        if (MUITreeEditBase* box = row->GetEditBox())
        {
            box->SetEditable(editable);
            box->SetEnabled(editable);
        }
    }
}

void ColourControl::DeleteKeyPressed()
{
    Gradient::CONTROL_POINT key{};
    // A key outside the displayed range is not deleted, since the user cannot see it.
    if (!SelectedKey(key) || key.position < displayMin || key.position > displayMax)
        return;
    // A gradient without keys is black everywhere and cannot be edited back
    // in place: the last key stays.
    if (gradient->GetSortedPoints().size() <= 1)
        return;
    // The hint needs the id after the selection has been cleared.
    const unsigned deleted = selection;
    gradient->DeletePoint(deleted);
    selection = 0;
    EnableRows();
    Refresh(false);
    GradientHintDelete hint(deleted);
    Report(&hint);
}

void ColourControl::OnMouseDownLeft()
{
    int x = 0;
    int y = 0;
    if (GetMouseDownLeft())
    {
        GetLastDownPos(x, y);
        Press(x, y);
    }
    else
        Release();
}

// Sorts a press by its height on a key: 0 to 15 takes the key for dragging, the rest down to 49
// selects it and may arm a channel flag. Lower down, or away from the keys, only the colour dot
// responds.
void ColourControl::Press(int x, int y)
{
    if (gradient == nullptr)
        return;
    if (gradient->GetSortedPoints().empty())
    {
        selection = 0;
        EnableRows();
        return;
    }
    Gradient::CONTROL_POINT k{};
    const bool onKey = KeyUnder(x, k);
    const int c = onKey ? HitX(k.position) : x;
    if (!onKey || y >= KeyRowBottom)
    {
        const int dx = x - BigDotX;
        const int dy = y - BigDotY;
        Gradient::CONTROL_POINT selected{};
        // 52 is a radius of about 7.2: an offset of 5 and 5 gives 50 and hits, 6 and 5 gives 61
        // and misses.
        if (SelectedKey(selected) && dx * dx + dy * dy <= 52)
            PickColour(x, y);
        return;
    }
    const auto alive = Watch();
    if (y >= 0 && y <= 15)
    {
        // A newly chosen key can be dragged at once, while one already selected has to be held
        // first, so a quick click does not shift it.
        const bool fresh = k.id != selection;
        SetSelect(k.id);
        if (alive.expired())
            return;
        dragging = fresh;
        dragPending = true;
        // Lets Release tell a mere click from a drag.
        keyMoved = false;
        pressTime = Now();
        armed = {false, false, false};
        return;
    }
    if (k.id != selection)
    {
        SetSelect(k.id);
        if (alive.expired())
            return;
        dragging = false;
        dragPending = false;
    }
    // The bands are 16 to 22, 28 to 34 and 40 to 46; they do not overlap, so the first match is
    // enough. Nothing is toggled until the release.
    for (int channel = 0; channel < 3; ++channel)
        if (std::abs(y - FlagCentre[channel]) <= 3)
        {
            armed[channel] = true;
            break;
        }
    // The key's centre rather than the pointer, so the release is measured from the flag itself.
    armedX = c;
}

bool ColourControl::KeyUnder(int x, Gradient::CONTROL_POINT& key) const
{
    // In drawing order, so that of keys equally near the one on top wins:
    // the others first, the selected key last.
    std::vector<const Gradient::CONTROL_POINT*> drawn;
    const Gradient::CONTROL_POINT* selected = nullptr;
    for (const Gradient::CONTROL_POINT* k : gradient->GetSortedPoints())
    {
        // Hidden keys are not drawn and so must not be hit.
        if (k->position < displayMin || k->position > displayMax)
            continue;
        if (k->id == selection)
            selected = k;
        else
            drawn.push_back(k);
    }
    if (selected != nullptr)
        drawn.push_back(selected);
    // Starts one beyond the reach. A key at distance 7 is therefore copied out although the result
    // is false, so callers must look at the result first.
    int nearest = KeyReach + 1;
    for (const Gradient::CONTROL_POINT* k : drawn)
    {
        const int distance = std::abs(HitX(k->position) - x);
        // Equality lets a later key replace an earlier one at the same distance, which gives the
        // topmost key.
        if (distance <= nearest)
        {
            nearest = distance;
            key = *k;
        }
    }
    return nearest <= KeyReach;
}

void ColourControl::PickColour(int x, int y)
{
    auto* host = dynamic_cast<GradientControl*>(GetParent());
    Gradient::CONTROL_POINT key{};
    // Picking needs a GradientControl as parent and a selected key; otherwise the press has no
    // effect.
    if (host == nullptr || !SelectedKey(key))
        return;
    // The host is given screen coordinates, as its own origin differs from this control's.
    const wxPoint screen = ClientToScreen(wxPoint(x, y));
    const auto alive = Watch();
    host->PickColour(screen.x, screen.y, key.colour);
    // The host's dialog may have rebound or deleted things meanwhile.
    if (alive.expired() || gradient == nullptr || !gradient->SetPoint(key.id, key))
        return;
    LoadRows(key);
    GradientHintValue hint;
    Report(&hint);
}

// Finishes a drag or toggles an armed flag. The pointer's last place decides both.
void ColourControl::Release()
{
    int mx = 0;
    int my = 0;
    GetLastMousePos(mx, my);
    const auto alive = Watch();
    if (dragging)
    {
        // A click that only selected a key leaves it where it was.
        if (!keyMoved)
        {
            dragging = false;
            ReleaseMouse();
        }
        else
        {
            // Brings the key to the release point even if no move event arrived for it.
            MoveKey(PositionOf(mx));
            if (alive.expired())
                return;
            EndDrag();
        }
        if (alive.expired())
            return;
    }
    for (int channel = 0; channel < 3; ++channel)
    {
        // The release must also be within 3 pixels: for the red flag of a key at 110 that is x 107
        // to 113 and y 16 to 22. Moving away first cancels the toggle.
        if (!armed[channel] || std::abs(armedX - mx) > 3 || std::abs(my - FlagCentre[channel]) > 3)
            continue;
        Gradient::CONTROL_POINT key{};
        if (!SelectedKey(key))
            continue;
        ChannelFlag(key, channel) = !ChannelFlag(key, channel);
        gradient->SetPoint(key.id, key);
        // The key has not moved, so both positions are equal; controls that answer a move hint
        // still redraw.
        GradientHintMove hint(key.position, key.position);
        Report(&hint);
        if (alive.expired())
            return;
        Refresh(true);
    }
    armed = {false, false, false};
    dragPending = false;
}

void ColourControl::EndDrag()
{
    // Both flags are cleared before the calls below, so a handler they lead to finds no drag
    // running.
    dragging = false;
    dragPending = false;
    ReleaseMouse();
    // An update with neither source nor hint follows the last move hint and closes the drag for
    // the group.
    if (GetGroup() != nullptr)
        GetGroup()->Update(GetId(), nullptr, nullptr);
}

// Ends a drag as a release would, but leaves the key at its last place and toggles no flag.
void ColourControl::OnCaptureLost()
{
    if (dragging)
    {
        const auto alive = Watch();
        EndDrag();
        if (alive.expired())
            return;
    }
    armed = {false, false, false};
    GradientControlComp::OnCaptureLost();
}

void ColourControl::OnMouseMove(int x, int y)
{
    if (dragPending)
    {
        int downX = 0;
        int downY = 0;
        GetLastDownPos(downX, downY);
        // Moving more than one pixel within the hold time gives up the wait, so a hasty flick does
        // not drag a key that was already selected.
        if (Now() - pressTime <= HoldBeforeDrag)
        {
            if (std::abs(x - downX) > 1 || std::abs(y - downY) > 1)
                dragPending = false;
        }
        else
        {
            dragging = true;
            dragPending = false;
            // Moves outside the window still arrive once the mouse is captured.
            CaptureMouse();
        }
    }
    // Reached directly for a newly chosen key, which needs no hold.
    if (dragging && GetMouseDownLeft())
    {
        keyMoved = true;
        MoveKey(PositionOf(x));
    }
}

// Carries the selected key to p and brings the rows, the listeners and the screen up to date in
// that order.
void ColourControl::MoveKey(double p)
{
    const auto alive = Watch();
    // A key at either end of the displayed range asks for scrolling, with 1 for the right end and
    // 0 for the left.
    if ((p == displayMin || p == displayMax) && displayMin >= 0.0 && GetGroup() != nullptr)
    {
        GradientHintScroll scroll(p != displayMin ? 1 : 0, displayMax - displayMin / 10.0);
        Report(&scroll);
        if (alive.expired())
            return;
    }
    Gradient::CONTROL_POINT key{};
    // Looked up after the scroll report, because a listener may have changed the selection or the
    // gradient.
    if (SelectedKey(key))
    {
        // The hint carries both the old and the new position, so the old one is saved before it is
        // overwritten.
        const double old = key.position;
        key.position = p;
        gradient->SetPoint(key.id, key);
        LoadRows(key);
        GradientHintMove hint(old, p);
        Report(&hint);
        if (alive.expired())
            return;
    }
    // The key follows the pointer without waiting for the event loop.
    if (IsShownOnScreen())
    {
        wxClientDC dc(this);
        OnDraw(&dc);
    }
}

// Takes an edited row's value over into the selected key. The hint names a node, so the row is
// found by comparing ids, and its place in the array tells which value it stands for.
void ColourControl::ApplyRow(int nodeId)
{
    const auto named = std::find_if(rows.begin(), rows.end(), [nodeId](MUITreeSlider* row) {
        return row != nullptr && row->GetMUIControlNode() != nullptr && row->GetMUIControlNode()->GetNodeID() == nodeId;
    });
    Gradient::CONTROL_POINT key{};
    if (named == rows.end() || !SelectedKey(key))
        return;
    const int row = static_cast<int>(named - rows.begin());
    double typed = 0.0;
    static_cast<RealVal*>(*named)->GetValue(typed);
    // A typed value is not held by the row; keys live on 0..1.
    const double value = std::clamp(typed, 0.0, 1.0);
    if (value != RowValue(key, row))
    {
        SetRowValue(key, row, value);
        gradient->SetPoint(key.id, key);
        // Read back so that the rows show what the gradient actually stored.
        gradient->GetPoint(key.id, key);
        if (GetGroup() != nullptr)
        {
            GradientHintValue hint;
            const auto alive = Watch();
            // The panel is named as the source, so the update would pass the test for this control
            // in OnUpdate.
            GetGroup()->Update(GetId(), treePanel.get(), &hint);
            if (alive.expired())
                return;
        }
    }
    // Runs even without a change: 1.5 typed for a key at 1.0 is held to 1.0, sends no hint, and
    // the row returns to 1.0.
    LoadRows(key);
}

void ColourControl::OnUpdate(unsigned id, VornControl* source, VornControlHint* hint)
{
    // The control's own hints have already been acted on.
    if (source == this)
        return;
    // An added key becomes the selected one. A running drag is dropped, as it would otherwise
    // carry the new key along.
    if (auto* add = dynamic_cast<GradientHintAdd*>(hint))
    {
        const auto alive = Watch();
        SetSelect(add->id);
        if (alive.expired())
            return;
        SetDirty();
        dragging = false;
        Refresh(false);
        return;
    }
    if (dynamic_cast<GradientHintMove*>(hint) != nullptr)
    {
        SetDirty();
        Refresh(false);
        return;
    }
    auto* changing = dynamic_cast<NodeChangingHint*>(hint);
    auto* changed = dynamic_cast<NodeChangedHint*>(hint);
    if (changing != nullptr || changed != nullptr)
    {
        // Running and final changes are treated alike, provided that they come from a slider row.
        if (dynamic_cast<MUITreeSlider*>(source) != nullptr)
            ApplyRow(changing != nullptr ? changing->nodeId : changed->nodeId);
        return;
    }
    GradientControlComp::OnUpdate(id, source, hint);
}

// Draws a key as a marker over three channel flags. The selected one gets a larger marker and a
// line that leads to the colour dot.
void ColourControl::DrawKey(wxDC& dc, const Gradient::CONTROL_POINT& key, bool selected)
{
    const int x = DrawX(key.position);
    const wxPen fore(GetFgColour(), 1);
    const wxColour masked = painting::Visible(Masked(key));
    dc.SetPen(fore);
    dc.SetBrush(wxBrush(masked));
    if (selected)
    {
        dc.DrawLine(x, 0, x, KeyRowBottom);
        dc.DrawLine(x, KeyRowBottom, BigDotX, BigDotY);
        dc.DrawRectangle(x - 5, 0, 10, 7);
        dc.DrawEllipse(x - 5, 2, 10, 10);
        dc.SetPen(wxPen(masked, 1));
        dc.DrawRectangle(x - 4, 2, 8, 5);
        // The flags below need the foreground pen again.
        dc.SetPen(fore);
    }
    else
        dc.DrawEllipse(x - 4, 6, 8, 8);
    // A channel the key takes part in is a disc shaded by its value; otherwise it is a dash at the
    // flag's centre, at 19 for the top 16.
    for (int c = 0; c < 3; ++c)
    {
        const int y = FlagTop[c];
        if (InChannel(key, c))
        {
            dc.SetBrush(wxBrush(painting::Visible(Color(Channel(key, c)))));
            dc.DrawEllipse(x - 3, y, 6, 6);
        }
        else
            dc.DrawLine(x - 3, y + 3, x + 4, y + 3);
    }
}

void ColourControl::OnDraw(wxDC* dc)
{
    int w = 0;
    int h = 0;
    GetClientSize(w, h);
    if (w <= 0 || h <= 0)
        return;
    ClearDirty();
    painting::Compose(*dc, w, h, GetBgColour(), [&](wxDC& memory) {
        Gradient::CONTROL_POINT selected{};
        const bool hasSelected = SelectedKey(selected);
        // The same range test as in KeyUnder, so the keys drawn are those a press can find.
        const auto shown = [this](double p) { return p >= displayMin && p <= displayMax; };
        if (gradient != nullptr)
        {
            for (const Gradient::CONTROL_POINT* key : gradient->GetSortedPoints())
                if (key->id != selection && shown(key->position))
                    DrawKey(memory, *key, false);
            // Drawn last to lie on top, an order KeyUnder relies on when keys overlap.
            if (hasSelected && shown(selected.position))
                DrawKey(memory, selected, true);
        }
        memory.SetPen(wxPen(GetFgColour(), 1));
        // The dot shows the key's full colour, including channels it takes no part in, and the
        // background when no key is selected.
        memory.SetBrush(wxBrush(hasSelected ? painting::Visible(selected.colour) : GetBgColour()));
        memory.DrawEllipse(193, 78, 15, 15);
    });
}
