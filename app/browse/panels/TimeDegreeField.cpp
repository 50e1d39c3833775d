/*
 * Tests typed text before the edit box commits it, and reports text that fails to a callback.
 */
#include "browse/panels/TimeDegreeField.h"

#include <utility>

#include "browse/panels/DegreeText.h"

TimeDegreeField::TimeDegreeField(const wxBitmap* backing, VornEditInfo& skin, int x, int y, wxWindow* parent, int id,
                                 VornControlGroup* group, Refusal onRefusal)
    : VornEdit(backing, skin, x, y, parent, id, true, EDITSTYLE_REAL2, group, 0), refused(std::move(onRefusal))
{
}

TimeDegreeField::~TimeDegreeField() = default;

bool TimeDegreeField::AcceptCommit(const std::string& typed)
{
    float turn = 0.0f;
    // The number read is dropped here; what counts is whether the text can be read.
    if (degreetext::ReadTurn(typed, turn))
        return true;
    // The callback may be empty; the commit is refused all the same.
    if (refused)
        refused(typed);
    return false;
}
