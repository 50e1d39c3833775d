/*
 * Tree row with a push button that shows the material image; it has no function button, and
 * CreateWithImages does the building.
 */
#include "VornUI/MUITreeMaterialButton.h"

#include <utility>

MUITreeMaterialButton::MUITreeMaterialButton(AssetManager* assets, std::string label)
    : MUITreeSubPrimBase(assets, std::move(label), false)
{
}

bool MUITreeMaterialButton::Create(wxWindow* parent, int id, VornControlGroup* group, long style)
{
    return CreateWithImages("mui_tree_m.sts", parent, id, group, style);
}
