#pragma once

#include "edit/binding/BrowseButtonCG.h"
#include "edit/binding/MUITreeBuilder.h"

#include "VornOhNo/UIFileDialogInfo.h"
#include "VornUI/MUITreeTextEdits.h"

#include <memory>
#include <string>
#include <vector>

class VornPushButton;

// A row holding a file name, with a browse button that picks the file in
// the file chooser. A parameter whose object describes its own chooser
// takes that description; else the one given to the row; else any file.
class MUITreeFileText : public MUITreeTextEdits
{
public:
    MUITreeFileText(AssetManager* assets, std::string label);
    ~MUITreeFileText() override;

    using MUITreeTextEdits::Create;
    bool Create(wxWindow* parent, int id, VornControlGroup* group, long style) override;
    int GetMaxWidth() override;

    // The builder's parameter rows and this row's place among them; an
    // index outside them unbinds.
    void SetRowEntry(const std::vector<MUITreeBuilder::ParamRow>* rows, int index);
    const MUITreeBuilder::ParamRow* GetRowEntry() const;
    void SetFileDialogInfo(const UIFileDialogInfo& info);

    void OnBrowse();
    VornPushButton* GetBrowseButton() const { return browseButton.get(); }

private:
    UIFileDialogInfo ChooserDescription() const;

    BrowseButtonCG<MUITreeFileText> rowGroup;
    const std::vector<MUITreeBuilder::ParamRow>* rowList = nullptr;
    int rowIndex = -1;
    bool hasDescription = false;
    UIFileDialogInfo description;
    std::unique_ptr<VornPushButton> browseButton;
};
