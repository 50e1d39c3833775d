#pragma once

#include "edit/binding/MUITreePathText.h"

#include <string>

// A row holding a folder name, with a browse button that picks the folder
// in the folder chooser.
class MUITreeDirText : public MUITreePathText
{
public:
    MUITreeDirText(AssetManager* assets, std::string label);

    void OnBrowse() override;
};
