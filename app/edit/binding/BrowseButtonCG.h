#pragma once

#include "VornUI/VornControlGroup.h"

// The group of a path row's browse button: a press runs the row's chooser.
template <class Row>
class BrowseButtonCG : public VornControlGroup
{
public:
    explicit BrowseButtonCG(Row* owner) : row(owner) {}

    using VornControlGroup::ControlSelected;
    void ControlSelected(unsigned, VornControl* control) override
    {
        if (row != nullptr && control != nullptr && control == row->GetBrowseButton())
            row->OnBrowse();
    }

private:
    Row* row;
};
