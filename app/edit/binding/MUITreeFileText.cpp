/*
 * Makes a path row whose browse button opens the file chooser. A click gathers a chooser
 * description, fills its empty starting folder and file from the row's text, and hands it to the
 * inherited Choose, which writes the pick back. The row can be bound to an entry in the builder's
 * list so that the parameter's owner can supply the description.
 */
#include "edit/binding/MUITreeFileText.h"

#include "VornCore/Param.h"
#include "VornCore/ParamObj.h"
#include "VornOhNo/PathHelpers.h"
#include "VornUI/VornEdit.h"
#include "VornUtil/FileDialogParamObj.h"

#include <utility>

MUITreeFileText::MUITreeFileText(AssetManager* assets, std::string label)
    : MUITreePathText(assets, std::move(label), VornEdit::EDITSTYLE_FILE, "mui_tree_filebut.sts")
{
}

void MUITreeFileText::SetRowEntry(const std::vector<MUITreeBuilder::ParamRow>* rows, int index)
{
    // The list is borrowed, not copied, so it must outlive the binding.
    const bool inside = rows != nullptr && index >= 0 && index < static_cast<int>(rows->size());
    rowList = inside ? rows : nullptr;
    rowIndex = inside ? index : -1;
}

const MUITreeBuilder::ParamRow* MUITreeFileText::GetRowEntry() const
{
    // The list may have shrunk since the row was bound.
    if (rowList == nullptr || rowIndex < 0 || rowIndex >= static_cast<int>(rowList->size()))
        return nullptr;
    // Points into the vector, so it holds only until the list next changes.
    return &(*rowList)[rowIndex];
}

void MUITreeFileText::SetFileDialogInfo(const UIFileDialogInfo& info)
{
    description = info;
    hasDescription = true;
}

UIFileDialogInfo MUITreeFileText::ChooserDescription() const
{
    if (const MUITreeBuilder::ParamRow* entry = GetRowEntry())
    {
        ParamObj* owner = entry->param != nullptr ? entry->param->GetOwner() : nullptr;
        if (auto* describer = dynamic_cast<FileDialogParamObj*>(owner))
            return describer->GetFileDialogInfo(owner->FindParamFromPtr(entry->param));
    }
    if (hasDescription)
        return description;
    UIFileDialogInfo any;
    any.title = "Select File";
    any.saveMode = 0;
    any.types = {VornFileType::WildCard()};
    return any;
}

void MUITreeFileText::OnBrowse()
{
    UIFileDialogInfo info = ChooserDescription();
    const std::string text = GetRowText();
    // A folder or file set by the description wins over the row's text. Otherwise "maps/rock.png"
    // gives the folder part "maps" and the file "rock.png".
    if (info.defaultFolder.empty() && !text.empty())
    {
        std::string folder = text;
        EnsureCorrectPlatformPath(folder);
        ToPathOnly(folder);
        info.defaultFolder = folder;
    }
    if (info.defaultFile.empty() && !text.empty())
    {
        std::string file = text;
        EnsureCorrectPlatformPath(file);
        // Text that yields no file name leaves the chooser's name box empty.
        if (!ToFileNameOnly(file))
            file.clear();
        info.defaultFile = file;
    }
    Choose(info, false);
}
