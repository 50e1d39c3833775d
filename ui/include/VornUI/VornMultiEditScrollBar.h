#pragma once

#include "VornUI/VornSimpleScrollBar.h"

class VornMultiEdit;

// The multi-line edit's scroll bar: its slider value is the view's place in
// the scroll range of its edit (0 the first line at the top, 1 the last
// line at the bottom), and every change the user makes scrolls the edit.
class VornMultiEditScrollBar : public VornSimpleScrollBar
{
public:
    explicit VornMultiEditScrollBar(VornMultiEdit* owner);
    ~VornMultiEditScrollBar() override;

protected:
    void OnSliderChange() override;

private:
    VornMultiEdit* edit;
};
