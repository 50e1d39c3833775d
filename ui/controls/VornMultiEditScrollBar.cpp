/*
 * Forwards each slider change to the owning edit as a scroll fraction, doing nothing when there is
 * no owner.
 */
#include "VornUI/VornMultiEditScrollBar.h"

#include "VornUI/VornMultiEdit.h"

VornMultiEditScrollBar::VornMultiEditScrollBar(VornMultiEdit* owner) : edit(owner)
{
    SetLeft(false);
    SetEndButtons(true);
}

VornMultiEditScrollBar::~VornMultiEditScrollBar() = default;

void VornMultiEditScrollBar::OnSliderChange()
{
    if (edit != nullptr)
        edit->ScrollToFraction(GetSliderVal());
}
