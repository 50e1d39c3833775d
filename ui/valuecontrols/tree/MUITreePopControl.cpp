#include "VornUI/MUITreePopControl.h"

#include <utility>

MUITreePopControl::MUITreePopControl(AssetManager* assets, std::string label)
    : MUITreeExpandingRow(assets, std::move(label))
{
}
