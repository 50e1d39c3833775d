#include "edit/binding/MUITreePathText.h"
#include "services/FieldSkinAtWidth.h"

#include "materialeditors/DialogChrome.h"

#include "VornOhNo/UIServices.h"
#include "VornUI/AssetManager.h"
#include "VornUI/MUITreeSubEditBox.h"
#include "VornUI/VornPushButton.h"
#include "VornUI/VornEditInfo.h"
#include "VornUI/VornwxBitmapCache.h"

#include <wx/bitmap.h>

#include <algorithm>
#include <utility>

namespace
{
// The skin MUITreeTextEdits gives a one-box row with the extra-long string.
constexpr const char* LongFieldSkin = "mui_tree_textedit_big.sts";
constexpr int ButtonGap = 10;
// Kept free between the button and the tree's right edge.
constexpr int RightMargin = 10;
// A box narrower than this shows too little of a path to be of use.
constexpr int NarrowestBox = 60;
// The field's rounded ends; the columns between them are all alike.
constexpr int FieldCap = 6;
} // namespace

MUITreePathText::MUITreePathText(AssetManager* assets, std::string label, int editStyle, const char* buttonScript)
    : MUITreeTextEdits(assets, std::move(label), false, PT_STRING), rowGroup(this), pathStyle(editStyle),
      buttonImages(buttonScript)
{
}

MUITreePathText::~MUITreePathText()
{
    browseButton.reset();
    // The box outlives this part of the row; it must not keep drawing a
    // bitmap that goes with it.
    if (MUITreeSubEditBox* box = GetBox(0); box != nullptr && narrowSkin && fullSkin != nullptr)
        box->SetNewBackingBitmap(fullSkin);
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
    VornEditInfo skin;
    if (GetAssetManager() != nullptr)
        GetAssetManager()->LoadEditWidgetCached(LongFieldSkin, fullSkin, skin);
    if (fullSkin != nullptr && !fullSkin->IsOk())
        fullSkin = nullptr;
    return made;
}

void MUITreePathText::DoSetSize(int x, int y, int width, int height, int sizeFlags)
{
    MUITreeTextEdits::DoSetSize(x, y, width, height, sizeFlags);
    FitIntoParent();
}

void MUITreePathText::FitIntoParent()
{
    MUITreeSubEditBox* box = GetBox(0);
    if (box == nullptr || !browseButton || fullSkin == nullptr || GetParent() == nullptr)
        return;
    const int boxLeft = box->GetPosition().x;
    const int room = GetParent()->GetClientSize().x - RightMargin - GetPosition().x - boxLeft - ButtonGap -
                     browseButton->GetWidth();
    const int full = fullSkin->GetWidth();
    const int width = std::clamp(room, std::min(NarrowestBox, full), full);
    if (width != box->GetWidth())
    {
        // The box draws the old bitmap until it is handed the new one.
        std::unique_ptr<wxBitmap> made = width < full ? FieldSkinAtWidth(*fullSkin, width, FieldCap) : nullptr;
        box->SetNewBackingBitmap(made ? made.get() : fullSkin);
        std::swap(narrowSkin, made);
        box->SetSize(width, fullSkin->GetHeight());
        box->Refresh(false);
    }
    browseButton->Move(boxLeft + box->GetWidth() + ButtonGap, browseButton->GetPosition().y);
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
