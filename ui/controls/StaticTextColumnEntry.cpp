/*
 * Shows one table cell as a text box placed in the table's row panel. The entry keeps its own copy
 * of the text and colours, from which MakeControl builds the box, so SetText also works before a
 * box exists. Placing and colouring need the box to be there.
 */
#include "VornUI/StaticTextColumnEntry.h"

#include "VornUI/MonsterColumn.h"
#include "VornUI/VornEdit.h"
#include "VornUI/VornEditInfo.h"
#include "VornUI/VornMonsterBox.h"
#include "VornUI/VornScrollWindow.h"

#include <algorithm>

StaticTextColumnEntry::StaticTextColumnEntry(MonsterColumn* owner, const std::string& cellText,
                                             const wxColour& colour, bool isCentred)
    : ColumnEntry(owner), text(cellText), textColour(colour), centred(isCentred)
{
}

StaticTextColumnEntry::~StaticTextColumnEntry() = default;

VornEdit* StaticTextColumnEntry::Box() const
{
    // The cast holds because MakeControl builds a VornEdit; a null control stays null.
    return static_cast<VornEdit*>(control);
}

VornControl* StaticTextColumnEntry::MakeControl()
{
    VornMonsterBox* table = column->table;
    VornEditInfo skin;
    skin.left = 0;
    skin.top = 0;
    skin.width = 100;
    skin.height = 14;
    skin.textColour = textColour;
    skin.selectionColour = textColour;
    skin.backgroundColour = backgroundColour;
    skin.font = wxNullFont;
    auto* box = new VornEdit(nullptr, skin, 0, 0, table->GetRowPanel(), -1, false, VornEdit::EDITSTYLE_STRING,
                             table->GetGroup(), 0);
    box->SetText(text, false);
    return box;
}

void StaticTextColumnEntry::PlaceControl(int top)
{
    int d = 0;
    // Centring moves the box, not the text in it: width 100 and text 40 give d = 30 and a box 70
    // wide.
    if (centred)
        d = (width - Box()->GetTextExtent(wxString::FromUTF8(text)).x) / 2;
    // Never a width or height below one pixel: -1 would mean "keep".
    Box()->SetWindowPos(x + d, top, std::max(1, width - d), std::max(1, height - 1));
}

void StaticTextColumnEntry::ShowBackground()
{
    Box()->SetBackgroundCol(backgroundColour);
}

void StaticTextColumnEntry::SetText(const std::string& shown)
{
    text = shown;
    if (control == nullptr)
        return;
    Box()->SetText(text, false);
    control->Refresh(false);
}
