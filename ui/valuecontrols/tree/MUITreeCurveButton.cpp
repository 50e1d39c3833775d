/*
 * Tree row with a push button that shows the curve image; it has no function button, and
 * CreateWithImages does the building.
 */
#include "VornUI/MUITreeCurveButton.h"

#include <utility>

MUITreeCurveButton::MUITreeCurveButton(AssetManager* assets, std::string label)
    : MUITreeSubPrimBase(assets, std::move(label), false)
{
}

bool MUITreeCurveButton::Create(wxWindow* parent, int id, VornControlGroup* group, long style)
{
    return CreateWithImages("muitree_curvebtn.sts", parent, id, group, style);
}
