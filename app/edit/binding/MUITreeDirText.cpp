/*
 * Makes a path row whose browse button opens the folder chooser at the folder now in the row; the
 * inherited Choose runs the dialog and writes the pick back.
 */
#include "edit/binding/MUITreeDirText.h"

#include "VornOhNo/PathHelpers.h"
#include "VornOhNo/UIFileDialogInfo.h"
#include "VornUI/VornEdit.h"

#include <utility>

MUITreeDirText::MUITreeDirText(AssetManager* assets, std::string label)
    : MUITreePathText(assets, std::move(label), VornEdit::EDITSTYLE_DIRECTORY, "mui_library_dirsel_states.sts")
{
}

void MUITreeDirText::OnBrowse()
{
    UIFileDialogInfo info;
    info.title = "Select Directory";
    info.saveMode = 0;
    std::string folder = GetRowText();
    if (!folder.empty())
    {
        // The slash comes first so that ToPathOnly keeps the last folder instead of cutting it off
        // as a file name.
        EnsureEndingSlash(folder);
        EnsureCorrectPlatformPath(folder);
        ToPathOnly(folder);
        info.defaultFolder = folder;
    }
    Choose(info, true);
}
