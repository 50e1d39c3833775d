#pragma once

#include "VornUI/VornControlGroup.h"

#include <wx/colour.h>

#include <functional>
#include <string>

class VornMonsterBox;

// The gallery table's owner, as a list editor would be: a click on a cell
// makes its row current, Tab and Shift+Tab move to the next and previous
// row; the current row is marked through its cells' colours and said on
// the status line.
class TableRowMarker : public VornControlGroup
{
public:
    using Reporter = std::function<void(const std::string&)>;

    TableRowMarker(Reporter reporter, const wxColour& rest, const wxColour& marked);

    void SetTable(VornMonsterBox* owned) { table = owned; }
    // Marks the row (none below 0) and keeps it in view.
    void Select(int row);
    int GetCurrent() const { return current; }

    using VornControlGroup::ControlSelected;
    using VornControlGroup::ControlUnSelected;
    void ControlSelected(unsigned id, VornControl* control) override;
    void ControlUnSelected(unsigned id, VornControl* control) override;

private:
    void Paint(int row, const wxColour& colour);
    void FromCell(VornControl* control, const char* what);

    Reporter reporter;
    wxColour restColour;
    wxColour markColour;
    VornMonsterBox* table = nullptr;
    int current = -1;
};
