#include "edit/binding/MUITreeDirText.h"

#include "edit/binding/PathRowBrowse.h"

#include "VornOhNo/PathHelpers.h"
#include "VornOhNo/UIFileDialogInfo.h"
#include "VornUI/VornEdit.h"
#include "VornUI/VornPushButton.h"

#include <utility>

MUITreeDirText::MUITreeDirText(AssetManager* assets, std::string label)
    : MUITreeTextEdits(assets, std::move(label), false, PT_STRING), rowGroup(this)
{
}

MUITreeDirText::~MUITreeDirText()
{
    browseButton.reset();
}

bool MUITreeDirText::Create(wxWindow* parent, int id, VornControlGroup* group, long style)
{
    SetDoExtraLongString(true);
    ForceStyle(VornEdit::EDITSTYLE_DIRECTORY);
    const bool made = MUITreeTextEdits::Create(parent, id, group, style);
    browseButton = pathrow::MakeBrowseButton(*this, "mui_library_dirsel_states.sts", &rowGroup);
    return made;
}

int MUITreeDirText::GetMaxWidth()
{
    return pathrow::WidthWithButton(MUITreeTextEdits::GetMaxWidth(), browseButton.get());
}

void MUITreeDirText::OnBrowse()
{
    UIFileDialogInfo info;
    info.title = "Select Directory";
    info.saveMode = 0;
    std::string folder = pathrow::RowText(*this);
    if (!folder.empty())
    {
        EnsureEndingSlash(folder);
        EnsureCorrectPlatformPath(folder);
        ToPathOnly(folder);
        info.defaultFolder = folder;
    }
    pathrow::Choose(*this, info, true);
}
