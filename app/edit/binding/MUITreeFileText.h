#pragma once

#include "edit/binding/MUITreeBuilder.h"
#include "edit/binding/MUITreePathText.h"

#include "VornOhNo/UIFileDialogInfo.h"

#include <string>
#include <vector>

// A row holding a file name, with a browse button that picks the file in
// the file chooser. A parameter whose object describes its own chooser
// takes that description; else the one given to the row; else any file.
class MUITreeFileText : public MUITreePathText
{
public:
    MUITreeFileText(AssetManager* assets, std::string label);

    // The builder's parameter rows and this row's place among them; an
    // index outside them unbinds.
    void SetRowEntry(const std::vector<MUITreeBuilder::ParamRow>* rows, int index);
    const MUITreeBuilder::ParamRow* GetRowEntry() const;
    void SetFileDialogInfo(const UIFileDialogInfo& info);

    void OnBrowse() override;

private:
    UIFileDialogInfo ChooserDescription() const;

    const std::vector<MUITreeBuilder::ParamRow>* rowList = nullptr;
    int rowIndex = -1;
    bool hasDescription = false;
    UIFileDialogInfo description;
};
