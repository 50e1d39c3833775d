#pragma once

#include "VornUI/GradientControlComp.h"
#include "VornUtil/Color.h"

#include <vector>

// The summary strip of the gradient control: the whole gradient, 0..1,
// whatever the display range, as a thin strip of colour columns under a
// dot for every key, the selected key in red.
class GradientSummary : public GradientControlComp
{
public:
    GradientSummary();
    ~GradientSummary() override;

    void OnDraw(wxDC* dc) override;
    void OnUpdate(unsigned id, VornControl* source, VornControlHint* hint) override;
    virtual void SetSpace(int left, int right);

    // The column colours of the last build.
    const std::vector<Color>& GetColumns() const { return columns; }

private:
    void RebuildColumns(int w);

    std::vector<Color> columns;
    int leftMargin = 0;
    int rightMargin = 0;
};
