/*
 * Edits a bounded number with a thumb wheel and an edit box that share the row's inner group.
 * Create builds both, and changes to either come back through OnUpdate, which limits the number to
 * the row's bounds before telling the parent group. Unlike a slider row, the number travels as
 * itself and not as a position on a scale.
 */
#include "VornUI/MUITreeThumbWheel.h"

#include "VornUI/AssetManager.h"
#include "VornUI/ClassicNumbers.h"
#include "VornUI/MUITreeSubEditBox.h"
#include "VornUI/MUITreeSubThumbWheel.h"
#include "VornUI/TreeHintValues.h"

#include <algorithm>
#include <cmath>
#include <utility>

MUITreeThumbWheel::MUITreeThumbWheel(AssetManager* assets, std::string label, bool hasFunctionButton, double most,
                                     double least, double start, double stepAmount, bool isReal)
    : MUITreeNumberRow(assets, std::move(label), hasFunctionButton, start, isReal),
      maximum(most),
      minimum(least),
      step(stepAmount)
{
}

MUITreeThumbWheel::~MUITreeThumbWheel()
{
    // Deleting a null pointer does nothing, so a row that was never created can be destroyed too.
    delete wheel;
    wheel = nullptr;
}

int MUITreeThumbWheel::GetMaxWidth()
{
    // The wheel starts 4 pixels right of the alignment point, the box 15:
    // the row reaches to whichever ends further right.
    const int wheelWidth = wheel != nullptr ? wheel->GetWidth() : 0;
    const int boxWidth = editBox != nullptr ? editBox->GetWidth() : 0;
    // A wheel of 100 pixels and a box of 60 give max(104, 75), so the wheel decides.
    return GetAllignmentPt() + std::max(4 + wheelWidth, 15 + boxWidth);
}

bool MUITreeThumbWheel::Create(wxWindow* parent, int id, VornControlGroup* group, long style)
{
    MUITreeControlBase::Create(parent, id, group, style);
    // These stay null when there is no asset manager, and the wheel is then created with null
    // images.
    const BitmapA* frame = nullptr;
    const BitmapA* strip = nullptr;
    const BitmapA* overlay = nullptr;
    if (AssetManager* assets = GetAssetManager())
    {
        assets->LoadImageCached("mui_thumbwheel_bg.sts", frame);
        assets->LoadImageCached("mui_thumbwheel_words.sts", strip);
        assets->LoadImageCached("mui_thumbwheel_over.sts", overlay);
    }
    wheel = new MUITreeSubThumbWheel();
    wheel->Create(frame, strip, overlay, GetAllignmentPt() + 4, GetMaxHeight() / 2, false, 300, this, -1,
                  GetInnerGroup(), 0);
    wheel->SetMaxValue(static_cast<float>(maximum));
    wheel->SetMinValue(static_cast<float>(minimum));
    wheel->SetCurrentValue(static_cast<float>(startValue));
    wheel->SetStepAmount(static_cast<float>(step));
    CreateEditBox(new MUITreeSubEditBox());
    wheel->Show();
    editBox->Show();
    // The row joins the same group as its wheel and box, which is how their changes reach
    // OnUpdate.
    GetInnerGroup()->Register(static_cast<VornControl*>(this));
    // This replaces whatever an earlier SetVal stored, so values meant to last are set after
    // Create.
    value = startValue;
    return true;
}

void MUITreeThumbWheel::SetVal(double v, bool, int)
{
    // Without a wheel there is nothing to post to, and the value is only stored.
    if (wheel != nullptr)
        PostValue(v);
    value = v;
}

// The lower bound comes first here, while the constructor takes the upper bound first. All are
// doubles, so swapped arguments would compile without complaint.
void MUITreeThumbWheel::ResetVals(double least, double most, double shown)
{
    minimum = least;
    maximum = most;
    if (wheel != nullptr)
    {
        wheel->SetCurrentValue(static_cast<float>(shown));
        wheel->SetMaxValue(static_cast<float>(most));
        wheel->SetMinValue(static_cast<float>(least));
    }
    if (editBox != nullptr)
        editBox->SetText(classicnum::FormatReal(GetGlobalPrecisionString(), shown), false);
}

void MUITreeThumbWheel::OnUpdate(unsigned id, VornControl* source, VornControlHint* hint)
{
    if (source == this)
        return;
    // Number writes straight into the row's value, so the limits below have to be applied before
    // the parent is told.
    if (!treehint::Number(hint, value))
        return;
    // A typed number beyond the row's bounds is brought to the bound, and
    // the box and the wheel show what the row took.
    const double typed = value;
    // NaN needs its own case because its comparisons are false and it would pass through min and
    // max. With bounds 0 and 10, a typed 12 becomes 10.
    value = std::isnan(typed) ? minimum : std::min(std::max(typed, minimum), maximum);
    // NaN is unequal to itself, so this also holds when NaN was replaced, and both controls are
    // corrected. A number within bounds leaves them alone.
    if (value != typed)
    {
        if (editBox != nullptr)
            editBox->SetText(classicnum::FormatReal(GetGlobalPrecisionString(), value), false);
        if (wheel != nullptr)
            wheel->SetCurrentValue(static_cast<float>(value));
    }
    NotifyParentGroup(id, source, hint);
}
