#include "edit/binding/MUITreePathText.h"

#include "materials/DialogChrome.h"

#include "VornOhNo/UIServices.h"
#include "VornUI/AssetManager.h"
#include "VornUI/MUITreeSubEditBox.h"
#include "VornUI/VornPushButton.h"
#include "VornUI/VornwxBitmapCache.h"

#include <utility>

MUITreePathText::MUITreePathText(AssetManager* assets, std::string label, int editStyle, const char* buttonScript)
    : MUITreeTextEdits(assets, std::move(label), false, PT_STRING), rowGroup(this), pathStyle(editStyle),
      buttonImages(buttonScript)
{
}

MUITreePathText::~MUITreePathText()
{
    browseButton.reset();
}

bool MUITreePathText::Create(wxWindow* parent, int id, VornControlGroup* group, long style)
{
    SetDoExtraLongString(true);
    ForceStyle(pathStyle);
    const bool made = MUITreeTextEdits::Create(parent, id, group, style);
    const VornwxBitmapCache* images = nullptr;
    if (GetAssetManager() != nullptr)
        GetAssetManager()->LoadImagesCached(buttonImages, images);
    const int height = images != nullptr ? images->GetHeight() : 0;
    browseButton = std::make_unique<VornPushButton>(images, MUITreeTextEdits::GetMaxWidth() + 10,
                                                    GetMaxHeight() / 2 - height / 2, this, -1, &rowGroup, 0);
    browseButton->Show();
    return made;
}

int MUITreePathText::GetMaxWidth()
{
    const int width = MUITreeTextEdits::GetMaxWidth();
    return browseButton ? width + browseButton->GetWidth() + 10 : width;
}

std::string MUITreePathText::GetRowText()
{
    std::string text;
    if (MUITreeSubEditBox* box = GetBox(0))
        box->GetText(text);
    return text;
}

void MUITreePathText::Choose(UIFileDialogInfo& info, bool directory)
{
    dialogchrome::EnterBusy();
    std::string path;
    const bool chosen = GlobalUIServicesObject != nullptr &&
                        (directory ? GlobalUIServicesObject->DirectoryDialog(info, path, false)
                                   : GlobalUIServicesObject->FileDialog(info, path, false));
    MUITreeSubEditBox* box = GetBox(0);
    if (!chosen || box == nullptr)
    {
        dialogchrome::LeaveBusy();
        return;
    }
    // Shown first without a report, then committed once the busy state is
    // left, so the change is handled like one the user typed.
    box->SetText(path, false);
    dialogchrome::LeaveBusy();
    box->SetText(path, true);
}
