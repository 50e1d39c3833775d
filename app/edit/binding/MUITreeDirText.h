#pragma once

#include "edit/binding/BrowseButtonCG.h"

#include "VornUI/MUITreeTextEdits.h"

#include <memory>
#include <string>

class VornPushButton;

// A row holding a folder name, with a browse button that picks the folder
// in the folder chooser.
class MUITreeDirText : public MUITreeTextEdits
{
public:
    MUITreeDirText(AssetManager* assets, std::string label);
    ~MUITreeDirText() override;

    using MUITreeTextEdits::Create;
    bool Create(wxWindow* parent, int id, VornControlGroup* group, long style) override;
    int GetMaxWidth() override;

    void OnBrowse();
    VornPushButton* GetBrowseButton() const { return browseButton.get(); }

private:
    BrowseButtonCG<MUITreeDirText> rowGroup;
    std::unique_ptr<VornPushButton> browseButton;
};
