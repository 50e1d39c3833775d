/*
 * A tree row that edits an angle of up to half a turn with a dial and a number box. The row stores
 * a 0 to 1 fraction, which its value methods convert to and from radians, while the box shows
 * degrees. Values set from code go to the children through the inner group. Changes made in a
 * child come back through OnUpdate and are passed to the parent's group.
 */
#include "VornUI/MUITreeAngleClippers.h"

#include "VornUI/AssetManager.h"
#include "VornUI/ClassicNumbers.h"
#include "VornUI/MUITreeSubAngleClippers.h"
#include "VornUI/RasterConvert.h"
#include "VornUI/RealValChanged.h"
#include "VornUI/ScaleEditBox.h"
#include "VornUI/TreeHintValues.h"

#include <cmath>
#include <utility>

namespace
{
constexpr double Pi = 3.14159265358979323846;
}

MUITreeAngleClippers::MUITreeAngleClippers(AssetManager* assets, std::string label, bool hasFunctionButton,
                                           bool isReal)
    : MUITreeDialRow(assets, std::move(label), hasFunctionButton, isReal)
{
    if (assets != nullptr)
        assets->GetColour("muiedit_tree_callipers_middlecol", middleColour);
}

MUITreeAngleClippers::~MUITreeAngleClippers()
{
    // The row owns the dial and deletes it here, before the base class is torn down.
    delete dial;
    dial = nullptr;
}

bool MUITreeAngleClippers::Create(wxWindow* parent, int id, VornControlGroup* group, long style)
{
    MUITreeControlBase::Create(parent, id, group, style);
    dial = new MUITreeSubAngleClippers(CtoCA(GetBackgroundCol()), CtoCA(GetLineCol()), CtoCA(middleColour), 100,
                                       GetAllignmentPt() + 4, DialTop(), DialWidth, DialHeight, this, -1,
                                       GetInnerGroup(), 0);
    dial->Show();
    auto* box = new ScaleEditBox();
    // The box turns fractions into degrees, so 0.25 is shown as 45.
    box->SetScale(180.0, 0.0);
    CreateEditBox(box, true, IsReal() ? VornEdit::EDITSTYLE_REAL : VornEdit::EDITSTYLE_INT);
    const double d = dial->GetValue();
    // The first text is formatted here from the dial's own start value. Whole degrees are rounded:
    // 0.253 gives 45.54 and is shown as 46.
    box->SetText(IsReal() ? classicnum::FormatReal(GetGlobalPrecisionString(), 180.0 * d)
                          : std::to_string(static_cast<int>(180.0 * d + 0.5)),
                 false);
    box->Show();
    // The row joins the group after its children are set up, and then takes over the dial's start
    // value.
    GetInnerGroup()->Register(static_cast<VornControl*>(this));
    fraction = static_cast<float>(d);
    return true;
}

// Sends the hint with this row as the source, so OnUpdate ignores it and the parent's group is not
// notified from there.
void MUITreeAngleClippers::SetFraction(double f)
{
    fraction = static_cast<float>(f);
    RealValChanged hint(false, fraction);
    GetInnerGroup()->Update(0, this, &hint);
}

// Gives whole radians, cut off rather than rounded: a fraction of 0.5 is 1.57 and yields 1.
void MUITreeAngleClippers::GetValue(int& out)
{
    out = static_cast<int>(fraction * Pi);
}

void MUITreeAngleClippers::SetValue(int v)
{
    SetFraction(v * (1.0 / Pi));
}

void MUITreeAngleClippers::GetValue(double& out)
{
    out = fraction * Pi;
}

void MUITreeAngleClippers::SetValue(double v)
{
    SetFraction(v * (1.0 / Pi));
}

void MUITreeAngleClippers::OnUpdate(unsigned id, VornControl* source, VornControlHint* hint)
{
    if (source == this)
        return;
    double opening = 0.0;
    if (!treehint::Number(hint, opening))
        return;
    // The fraction is stored before the parent's group is told, so a listener that reads the value
    // gets the new one. Hints without a number stop above.
    fraction = static_cast<float>(opening);
    NotifyParentGroup(id, source, hint);
}
