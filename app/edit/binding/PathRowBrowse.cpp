/*
 * Builds the browse button of a path row and runs its chooser. The button's place and the row's
 * width use the same gap of 10, so the two must change together. Choose brackets the dialog with
 * the busy state and writes the result into the row's first box.
 */
#include "edit/binding/PathRowBrowse.h"

#include "materials/DialogChrome.h"

#include "VornOhNo/UIServices.h"
#include "VornUI/AssetManager.h"
#include "VornUI/MUITreeSubEditBox.h"
#include "VornUI/MUITreeTextEdits.h"
#include "VornUI/VornPushButton.h"
#include "VornUI/VornwxBitmapCache.h"

namespace pathrow
{
std::unique_ptr<VornPushButton> MakeBrowseButton(MUITreeTextEdits& row, const char* script,
                                                 VornControlGroup* group)
{
    const VornwxBitmapCache* images = nullptr;
    if (row.GetAssetManager() != nullptr)
        row.GetAssetManager()->LoadImagesCached(script, images);
    const int height = images != nullptr ? images->GetHeight() : 0;
    // The qualified call takes the base class's width, not that of a row's override, which may
    // already count the button. A base width of 200 puts the button at x 210.
    auto button = std::make_unique<VornPushButton>(images, row.MUITreeTextEdits::GetMaxWidth() + 10,
                                                   row.GetMaxHeight() / 2 - height / 2, &row, -1, group, 0);
    button->Show();
    return button;
}

int WidthWithButton(int rowWidth, const VornPushButton* button)
{
    // With a button 20 wide, a row of 200 becomes 230; without a button the width is unchanged.
    return button != nullptr ? rowWidth + button->GetWidth() + 10 : rowWidth;
}

std::string RowText(MUITreeTextEdits& row)
{
    std::string text;
    // A row without a first box gives an empty text.
    if (MUITreeSubEditBox* box = row.GetBox(0))
        box->GetText(text);
    return text;
}

void Choose(MUITreeTextEdits& row, UIFileDialogInfo& info, bool directory)
{
    dialogchrome::EnterBusy();
    std::string path;
    const bool chosen = GlobalUIServicesObject != nullptr &&
                        (directory ? GlobalUIServicesObject->DirectoryDialog(info, path, false)
                                   : GlobalUIServicesObject->FileDialog(info, path, false));
    MUITreeSubEditBox* box = row.GetBox(0);
    // Cancelling, having no UI services and having no box all end here with the row's text
    // untouched. The busy state entered above must be left on this path too.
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
} // namespace pathrow
