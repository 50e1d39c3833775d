/*
 * Shows an on/off toggle in a table cell. The toggle control exists just part of the time, so the
 * entry keeps the state itself: MakeControl hands it to a new toggle and KeepState takes it back
 * before the toggle goes.
 */
#include "VornUI/CheckBoxColumnEntry.h"

#include "VornUI/MonsterColumn.h"
#include "VornUI/VornButtonToggle.h"
#include "VornUI/VornMonsterBox.h"
#include "VornUI/VornScrollWindow.h"

CheckBoxColumnEntry::CheckBoxColumnEntry(MonsterColumn* owner, const VornwxBitmapCache* cache, bool isOn)
    : ColumnEntry(owner), initialState(isOn ? 1 : 0), on(isOn), images(cache)
{
}

CheckBoxColumnEntry::~CheckBoxColumnEntry() = default;

VornButtonToggle* CheckBoxColumnEntry::Toggle() const
{
    // The cast holds because MakeControl creates nothing but a VornButtonToggle.
    return static_cast<VornButtonToggle*>(control);
}

VornControl* CheckBoxColumnEntry::MakeControl()
{
    VornMonsterBox* table = column->table;
    auto* toggle = new VornButtonToggle(images, 0, 0, table->GetRowPanel(), -1, table->GetGroup(), 0);
    toggle->SetOn(on);
    return toggle;
}

void CheckBoxColumnEntry::PlaceControl(int top)
{
    // Centres the toggle: one 16 high in a row of 20 sits 2 below top.
    const int tw = control->GetWidth();
    const int th = control->GetHeight();
    // A toggle taller than the row sits at a negative y, which SetPosition
    // would read as "keep".
    control->SetWindowPos(x + (width - tw) / 2, top + (height - th) / 2, -1, -1);
}

void CheckBoxColumnEntry::KeepState()
{
    on = Toggle()->GetOn();
}

bool CheckBoxColumnEntry::GetOn() const
{
    // A live toggle is asked directly, as its state may have changed since on was stored.
    return control != nullptr ? Toggle()->GetOn() : on;
}

void CheckBoxColumnEntry::SetOn(bool isOn)
{
    on = isOn;
    if (control == nullptr)
        return;
    Toggle()->SetOn(on);
    control->Refresh(false);
}

void CheckBoxColumnEntry::SetImages(const VornwxBitmapCache* cache)
{
    images = cache;
    if (control == nullptr)
        return;
    Toggle()->SetImageCache(images);
    control->Refresh(false);
}
