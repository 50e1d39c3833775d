/*
 * Lays out a text log with entry fields stacked below it, and turns those fields into a new block
 * at the end of the log. The log box is itself the store: a commit rewrites its text and GetText
 * reads it back, so callers must fetch the text before they destroy the dialog. The constructor
 * places each field by the measured heights of those above it, and PaintContents repeats the same
 * sums for the labels. A commit leaves the dialog open and sets a flag that decides which result
 * closing gives.
 */
#include "shell/VornPlanetInfoDialog.h"

#include "services/GlobalAssets.h"
#include "shell/MainWindow.h"
#include "shell/VornApp.h"

#include "VornOhNo/UIServices.h"
#include "VornUI/AssetManager.h"
#include "VornUI/VornEdit.h"
#include "VornUI/VornEditInfo.h"
#include "VornUI/VornMultiEdit.h"

#include <wx/datetime.h>
#include <wx/dc.h>

namespace
{
template <class Box>
std::string TextOf(Box* box)
{
    std::string text;
    box->GetText(text);
    return text;
}

VornEdit* Field(wxWindow* parent, int y)
{
    const wxBitmap* skin = nullptr;
    VornEditInfo info;
    GlobalAssetManager.LoadEditWidgetCached("mui_textinfodialog_edit.sts", skin, info);
    return new VornEdit(skin, info, 120, y, parent, wxID_ANY, true, VornEdit::EDITSTYLE_STRING, nullptr, 0);
}
} // namespace

VornPlanetInfoDialog::VornPlanetInfoDialog(wxWindow* parent, const std::string& authorText, const wxString& caption,
                                           const wxPoint& position)
{
    MainWindow* main = GetVornApp() != nullptr ? GetVornApp()->GetMainWindow() : nullptr;
    // Without a main window no window is created and log stays null, which GetText and
    // PaintContents test for.
    if (main == nullptr)
        return;
    const bool editMode = main->GetMode() == AM_MUI;
    Create(parent, wxEmptyString, caption, editMode ? (VMD_OK | VMD_CANCEL) : VMD_CANCEL, position);
    if (editMode)
        SetOkButtonText("Commit Comment");
    SetCancelButtonText("Close");

    wxColour textBackground;
    GlobalAssetManager.GetColour("vorn_dialog_text_bg", textBackground);
    const wxBitmap* boxSkin = nullptr;
    VornEditInfo boxInfo;
    GlobalAssetManager.LoadEditWidgetCached("mui_textdialog_des_edit.sts", boxSkin, boxInfo);
    auto colour = [&](VornMultiEdit* box) {
        box->SetFont(GetMessageFont());
        box->SetBackgroundColour(textBackground);
        box->SetForegroundColour(GetTextColour());
        box->SetScrollColours(GetLineColour(), textBackground, GetTextColour());
    };
    log = new VornMultiEdit(boxSkin, boxInfo, 30, 74, this, wxID_ANY, false, nullptr, 0);
    colour(log);
    log->SetText(authorText, false);
    // A skinned box draws at its skin's width, so the log keeps that width
    // rather than growing by a strip it would never paint.
    const int l = log->GetSize().y;

    // Each y is the bottom of the control above plus a gap of 20. With a log 200 high and fields
    // 20 high, the log ends at 274 and the fields start at 294, 334 and 374, the comments box at
    // 414.
    author = Field(this, l + 94);
    const int a = author->GetSize().y;
    planet = Field(this, l + a + 114);
    const int p = planet->GetSize().y;
    date = Field(this, l + a + p + 134);
    const int d = date->GetSize().y;
    comments = new VornMultiEdit(boxSkin, boxInfo, 120, l + a + p + d + 154, this, wxID_ANY, true, nullptr, 0);
    colour(comments);
    // Registered from top to bottom, without the log. The casts give the braced list one element
    // type, which the loop needs.
    for (VornControl* control : {static_cast<VornControl*>(author), static_cast<VornControl*>(planet),
                                 static_cast<VornControl*>(date), static_cast<VornControl*>(comments)})
        tabbing.Register(control);

    if (editMode)
        SetFixedSize(450, comments->GetPosition().y + comments->GetSize().y + 25);
    else
    {
        // The log starts at 74, so this ends the dialog 25 below it, the same margin the comments
        // box gets in edit mode.
        SetFixedSize(450, l + 99);
        author->Hide();
        date->Hide();
        comments->Hide();
        planet->Hide();
    }
    date->SetText(Today(), false);
}

std::string VornPlanetInfoDialog::Today() { return wxDateTime::Now().FormatISODate().utf8_string(); }

std::string VornPlanetInfoDialog::GetText() const { return log != nullptr ? TextOf(log) : std::string(); }

void VornPlanetInfoDialog::OnOk()
{
    UIServices* ui = GetGlobalUIServices();
    if (ui == nullptr)
        return;
    const int answer = ui->ShowDialog(
        UIDialogInfo::OkCancelDialog("Are you sure? This cannot be undone--comments are permanent", "WARNING", 0),
        false, "");
    // Answer 1 leaves the log and the typed fields as they were.
    if (answer == 1)
        return;
    std::string text = TextOf(log);
    text += "Author Name:" + TextOf(author) + "\n";
    text += "Planet Name :" + TextOf(planet) + "\n";
    text += "Date :" + TextOf(date) + "\n";
    text += "Comments :\n" + TextOf(comments) + "\n";
    // The dashes and the line break close the entry, so the next commit starts on a line of its
    // own.
    text += std::string(70, '-') + "\n";
    log->SetText(text, false);
    author->SetText("", false);
    planet->SetText("", false);
    comments->SetText("", false);
    date->SetText(Today(), false);
    committed = true;
    Refresh(false);
}

void VornPlanetInfoDialog::OnCancel()
{
    // The base's OnOk is named explicitly, because a plain call would reach the override here and
    // commit another entry instead of ending the dialog.
    if (committed)
        VornMessageDialog::OnOk();
    else
        VornMessageDialog::OnCancel();
}

// The labels go with the entry fields: outside edit mode the dialog ends
// below the log, where they would show as a sliver under the frame.
void VornPlanetInfoDialog::PaintContents(wxDC& dc)
{
    if (log == nullptr || !author->IsShown())
        return;
    dc.SetFont(GetMessageFont());
    dc.SetTextForeground(GetTextColour());
    const int l = log->GetSize().y;
    const int a = author->GetSize().y;
    const int p = planet->GetSize().y;
    const int d = date->GetSize().y;
    // These offsets match the constructor's field positions and must change together with them.
    dc.DrawText("Author Name :", 30, l + 94);
    dc.DrawText("Planet Name :", 30, l + a + 114);
    dc.DrawText("Date :", 30, l + a + p + 134);
    dc.DrawText("Comments :", 30, l + a + p + d + 154);
}
