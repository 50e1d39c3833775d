/*
 * Pairs a slider that works in positions with an edit box that shows real values, both in the
 * row's inner group. Position turns a value into a slider position, and OnUpdate turns an incoming
 * position back into the row's value before telling the parent group.
 */
#include "VornUI/MUITreeSlider.h"

#include "VornUI/ClassicNumbers.h"
#include "VornUI/MUITreeSubSlider.h"
#include "VornUI/RasterConvert.h"
#include "VornUI/ScaleEditBox.h"
#include "VornUI/TreeHintValues.h"

#include <utility>

MUITreeSlider::MUITreeSlider(AssetManager* assets, std::string label, bool hasFunctionButton, double top,
                             double bottom, double start, bool isReal)
    : MUITreeNumberRow(assets, std::move(label), hasFunctionButton, start, isReal),
      upper(top),
      lower(bottom),
      range(top - bottom)
{
}

MUITreeSlider::~MUITreeSlider()
{
    delete slider;
    slider = nullptr;
}

double MUITreeSlider::Position(double v) const
{
    // With bounds 10 and 2 and a usable span of 8, the value 4 gives (4 - 2) / 8 = 0.25.
    return (v - lower) / treehint::UsableSpan(range);
}

bool MUITreeSlider::Create(wxWindow* parent, int id, VornControlGroup* group, long style)
{
    MUITreeControlBase::Create(parent, id, group, style);
    const int a = GetAllignmentPt();
    slider = new MUITreeSubSlider();
    slider->Create(CtoWxC(GetBackgroundCol()), CtoWxC(GetLineCol()), a + 4, GetMaxHeight() / 2, 120, 12, this, -1,
                   GetInnerGroup(), 0);
    slider->SetValue(Position(startValue), false);
    auto* box = new ScaleEditBox();
    box->SetScale(upper, lower);
    CreateEditBox(box);
    slider->Show();
    editBox->Show();
    GetInnerGroup()->Register(static_cast<VornControl*>(this));
    return true;
}

void MUITreeSlider::SetVal(double v, bool, int)
{
    // Before Create there is no slider, so the value is only stored. Afterwards a position is
    // posted, not v itself, because the scaled box multiplies it back up.
    if (slider != nullptr)
        PostValue(Position(v));
    value = v;
}

void MUITreeSlider::OnUpdate(unsigned id, VornControl* source, VornControlHint* hint)
{
    if (source != this && treehint::ScaledNumber(hint, lower, treehint::UsableSpan(range), value))
        NotifyParentGroup(id, source, hint);
}
