#pragma once

#include "VornUI/VornWindowSplitSlider.h"

class VornPUIGraphEdit;

// The divider above the graph editor's two panes; the editor lays its panes
// out again at every release of the tab.
class PUIWindowSplitSlider : public VornWindowSplitSlider
{
public:
    explicit PUIWindowSplitSlider(VornPUIGraphEdit* owner) : owner(owner) {}

protected:
    void MakeTabImages() override;
    void OnSliderChanged() override;

private:
    VornPUIGraphEdit* owner;
};
