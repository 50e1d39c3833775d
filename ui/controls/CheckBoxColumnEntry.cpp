#include "VornUI/CheckBoxColumnEntry.h"

#include "VornUI/MonsterColumn.h"
#include "VornUI/VornButtonToggle.h"
#include "VornUI/VornMonsterBox.h"
#include "VornUI/VornScrollWindow.h"

CheckBoxColumnEntry::CheckBoxColumnEntry(MonsterColumn* owner, const VornwxBitmapCache* cache, bool on)
    : ColumnEntry(owner), initialState(on ? 1 : 0)
{
    VornMonsterBox* table = owner->table;
    control = new VornButtonToggle(cache, 0, 0, table->GetRowPanel(), -1, table->GetGroup(), 0);
    control->SetOn(on);
}

CheckBoxColumnEntry::~CheckBoxColumnEntry()
{
    delete control;
}

void CheckBoxColumnEntry::SetRect(int left, int top, int w, int h)
{
    StoreRect(left, top, w, h);
    const int tw = control->GetWidth();
    const int th = control->GetHeight();
    // A toggle taller than the row sits at a negative y, which SetPosition
    // would read as "keep".
    control->SetWindowPos(left + (w - tw) / 2, top + (h - th) / 2, -1, -1);
}

bool CheckBoxColumnEntry::HoldsControl(VornControl* candidate)
{
    return candidate != nullptr && candidate == control;
}

VornControl* CheckBoxColumnEntry::GetControl()
{
    return control;
}
