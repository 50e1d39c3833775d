/*
 * Tree row with a push button that shows the gradient image; it has no function button, and
 * CreateWithImages does the building.
 */
#include "VornUI/MUITreeGradientButton.h"

#include <utility>

MUITreeGradientButton::MUITreeGradientButton(AssetManager* assets, std::string label)
    : MUITreeSubPrimBase(assets, std::move(label), false)
{
}

bool MUITreeGradientButton::Create(wxWindow* parent, int id, VornControlGroup* group, long style)
{
    return CreateWithImages("mui_tree_gradbutton.sts", parent, id, group, style);
}
