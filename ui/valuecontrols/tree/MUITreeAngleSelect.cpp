/*
 * A tree row that edits an angle, a date or a time of day with a dial and a text box. The value is
 * kept in the caller's range, while the dial and the box exchange 0 to 1 positions through the
 * inner group. Position converts on the way out, and OnUpdate converts back before telling the
 * parent's group. The display style must be set before Create, which picks the kind of box from
 * it.
 */
#include "VornUI/MUITreeAngleSelect.h"

#include "VornUI/ClassicNumbers.h"
#include "VornUI/DateEditBox.h"
#include "VornUI/MUITreeSubAngle.h"
#include "VornUI/RasterConvert.h"
#include "VornUI/RealValChanged.h"
#include "VornUI/ScaleEditBox.h"
#include "VornUI/TimeEditBox.h"
#include "VornUI/TreeHintValues.h"

#include <utility>

namespace
{
constexpr double TwoPi = 6.28318530717958647692;
}

MUITreeAngleSelect::MUITreeAngleSelect(AssetManager* assets, std::string label, bool hasFunctionButton,
                                       bool isReal, bool canEdit)
    : MUITreeDialRow(assets, std::move(label), hasFunctionButton, isReal),
      upper(TwoPi),
      range(TwoPi),
      editable(canEdit)
{
}

MUITreeAngleSelect::~MUITreeAngleSelect()
{
    delete dial;
    dial = nullptr;
}

// With the full-turn range, a value of half a turn gives 0.5. OnUpdate uses the same span, so the
// two conversions undo each other.
double MUITreeAngleSelect::Position(double v) const
{
    return (v - lower) / treehint::UsableSpan(range);
}

bool MUITreeAngleSelect::Create(wxWindow* parent, int id, VornControlGroup* group, long style)
{
    MUITreeControlBase::Create(parent, id, group, style);
    dial = new MUITreeSubAngle(CtoCA(GetBackgroundCol()), CtoCA(GetLineCol()), GetAllignmentPt() + 4, DialTop(),
                               DialWidth, DialHeight, this, -1, GetInnerGroup(), 0);
    // Applies a zero direction that was set before the dial existed.
    dial->SetZeroVal(zeroDirection);
    dial->Show();
    VornEdit* box = nullptr;
    // Dates and times are shown in words, which the number styles would
    // rewrite: those boxes take text as it is.
    int boxStyle = IsReal() ? VornEdit::EDITSTYLE_REAL : VornEdit::EDITSTYLE_INT;
    if (displayStyle == ShowAngle)
    {
        auto* scale = new ScaleEditBox();
        // The box shows degrees of a full turn, so a position of 0.25 reads as 90.
        scale->SetScale(360.0, 0.0);
        box = scale;
    }
    else
    {
        boxStyle = VornEdit::EDITSTYLE_STRING;
        // The casts give both branches one common type. Any style other than angle or date gets
        // the time box.
        box = displayStyle == ShowDate ? static_cast<VornEdit*>(new DateEditBox())
                                       : static_cast<VornEdit*>(new TimeEditBox());
    }
    CreateEditBox(box, editable, boxStyle);
    // Fills the box with the text for position 0. The hint goes straight to the box, so the dial
    // and the parent's group do not hear of it, and the source is the row because a box may ignore
    // its own updates.
    RealValChanged first(false, 0.0);
    box->OnUpdate(0, this, &first);
    box->Show();
    GetInnerGroup()->Register(static_cast<VornControl*>(this));
    return true;
}

// Stores the value as given, without clamping, and sends its position to the children.
void MUITreeAngleSelect::SetValue(double v)
{
    value = v;
    RealValChanged hint(false, Position(v));
    GetInnerGroup()->Update(0, this, &hint);
}

void MUITreeAngleSelect::OnUpdate(unsigned id, VornControl* source, VornControlHint* hint)
{
    // The new value is in place before the parent's group is told. The row's own hints are
    // skipped, so SetValue does not echo back.
    if (source != this && treehint::ScaledNumber(hint, lower, treehint::UsableSpan(range), value))
        NotifyParentGroup(id, source, hint);
}

// Also resets the range, so a custom range must be set afterwards. Angles run over a full turn in
// radians, dates and times from 0 to 1, and an unknown style leaves the range as it was.
void MUITreeAngleSelect::SetDisplayStyle(int style)
{
    displayStyle = style;
    if (style == ShowAngle)
    {
        lower = 0.0;
        upper = TwoPi;
        range = TwoPi;
    }
    else if (style == ShowDate || style == ShowTime)
    {
        lower = 0.0;
        upper = 1.0;
        range = 1.0;
    }
}

void MUITreeAngleSelect::SetRangeVals(double low, double high)
{
    lower = low;
    upper = high;
    range = high - low;
}

// Before Create there is no dial, so the direction is only stored and applied later.
void MUITreeAngleSelect::SetZeroVal(double degrees)
{
    zeroDirection = degrees;
    if (dial != nullptr)
        dial->SetZeroVal(degrees);
}

void MUITreeAngleSelect::SetClockwiseVal(bool flag)
{
    clockwise = flag;
    if (dial != nullptr)
        dial->SetClockwiseVal(flag);
}
