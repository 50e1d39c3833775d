#include "VornUI/StaticTextColumnEntry.h"

#include "VornUI/MonsterColumn.h"
#include "VornUI/VornEdit.h"
#include "VornUI/VornEditInfo.h"
#include "VornUI/VornMonsterBox.h"
#include "VornUI/VornScrollWindow.h"

#include <algorithm>

StaticTextColumnEntry::StaticTextColumnEntry(MonsterColumn* owner, const std::string& cellText,
                                             const wxColour& textColour, bool isCentred)
    : ColumnEntry(owner), text(cellText), centred(isCentred)
{
    VornMonsterBox* table = owner->table;
    VornEditInfo skin;
    skin.left = 0;
    skin.top = 0;
    skin.width = 100;
    skin.height = 14;
    skin.textColour = textColour;
    skin.selectionColour = textColour;
    skin.backgroundColour = table->GetTableBackground();
    skin.font = wxNullFont;
    control = new VornEdit(nullptr, skin, 0, 0, table->GetRowPanel(), -1, false, VornEdit::EDITSTYLE_STRING,
                           table->GetGroup(), 0);
    control->SetText(text, false);
}

StaticTextColumnEntry::~StaticTextColumnEntry()
{
    delete control;
}

void StaticTextColumnEntry::SetRect(int left, int top, int w, int h)
{
    StoreRect(left, top, w, h);
    int d = 0;
    if (centred)
        d = (w - control->GetTextExtent(wxString::FromUTF8(text)).x) / 2;
    // Never a width or height below one pixel: -1 would mean "keep".
    control->SetWindowPos(left + d, top, std::max(1, w - d), std::max(1, h - 1));
}

bool StaticTextColumnEntry::HoldsControl(VornControl* candidate)
{
    return candidate != nullptr && candidate == control;
}

VornControl* StaticTextColumnEntry::GetControl()
{
    return control;
}
