/*
 * Builds the randomise strip's buttons, shows or hides its history part and tells which button was
 * pressed. The constructor places them from left to right, using the sizes of buttons already
 * made.
 */
#include "materialeditors/RandomiseStripButtons.h"

#include "VornOhNo/UIDialogInfo.h"
#include "VornOhNo/UIServices.h"
#include "VornUI/AssetManager.h"
#include "VornUI/VornPushButton.h"
#include "services/GlobalAssets.h"

VornPushButton* MakeStripButton(const char* images, int x, int y, wxWindow* parent, VornControlGroup* group,
                                const char* tip)
{
    const VornwxBitmapCache* cache = nullptr;
    GlobalAssetManager.LoadImagesCached(images, cache);
    auto* button = new VornPushButton(cache, x, y, parent, -1, group, 0);
    button->SetToolTip(tip);
    return button;
}

void RefuseMenuWhileRandomizing()
{
    // Without UI services the refusal is silent.
    if (UIServices* ui = GetGlobalUIServices())
        ui->ShowDialog(UIDialogInfo::OkDialog("Cannot access the Menu while Randomizing.", "Currently Randomizing", 0),
                       false, "");
}

RandomiseStripButtons::RandomiseStripButtons(wxWindow* parent, int x, int y, VornControlGroup* group,
                                             const Tips& tips)
{
    alter = MakeStripButton("texedit_twodice.sts", x - 20, y + 2, parent, group, tips.alter);
    // The two-dice width spaces the next three buttons. With x = 100 and w = 40 the dice start at
    // 80 and 124, redo at 182 and undo at 181, 8 pixels lower.
    const int w = alter->GetSize().GetWidth();
    makeNew = MakeStripButton("texedit_sixdice.sts", x + w - 16, y + 2, parent, group, tips.makeNew);
    redo = MakeStripButton("tex_edit_redu.sts", x + 2 * w + 2, y + 5, parent, group, "Redo");
    undo = MakeStripButton("tex_edit_undu.sts", x + 2 * w + 1, y + 13, parent, group, "Undo");
    const wxRect undoRect = undo->GetRect();
    // GetRight is the last column inside the rectangle, so + 1 steps past it and 10 is the gap: a
    // right edge of 200 puts commit at 211.
    commit = MakeStripButton("tex_edit_commit.sts", undoRect.GetRight() + 1 + 10, y + 5, parent, group, tips.commit);
    const wxRect commitRect = commit->GetRect();
    discard = MakeStripButton("tex_edit_discard.sts", commitRect.GetRight() + 1 + 4, y + 5, parent, group,
                          "Discard Randomize Changes");
    // Comes last, once the four history buttons exist.
    ShowHistoryButtons(false);
}

void RandomiseStripButtons::ShowHistoryButtons(bool show)
{
    // One test stands for all four, as the constructor makes them together.
    if (redo == nullptr)
        return;
    redo->Show(show);
    undo->Show(show);
    commit->Show(show);
    discard->Show(show);
}

RandomiseStripButtons::Press RandomiseStripButtons::Which(const VornControl* control) const
{
    // Keeps a null control from matching a button pointer that is null.
    if (control == nullptr)
        return Press::None;
    if (control == makeNew)
        return Press::MakeNew;
    if (control == alter)
        return Press::Alter;
    if (control == redo)
        return Press::Redo;
    if (control == undo)
        return Press::Undo;
    if (control == commit)
        return Press::Commit;
    if (control == discard)
        return Press::Discard;
    return Press::None;
}
