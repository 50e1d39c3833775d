#include "shell/VornTextEntryDialog.h"

#include "shell/GlobalAssets.h"

#include "VornUI/AssetManager.h"
#include "VornUI/VornEdit.h"
#include "VornUI/VornEditInfo.h"

#include <wx/dc.h>

VornTextEntryDialog::VornTextEntryDialog(wxWindow* parent, const wxString& message, const wxString& caption,
                                         const wxPoint& position)
    : VornMessageDialog(parent, message, caption, VMD_OK | VMD_CANCEL, position)
{
    const wxBitmap* field = nullptr;
    VornEditInfo skin;
    GlobalAssetManager.LoadEditWidgetCached("mui_textdialog_edit.sts", field, skin);
    edit = new VornEdit(field, skin, 30, 100, this, wxID_ANY, true, VornEdit::EDITSTYLE_STRING, nullptr, 0);
    wxFont font;
    if (GlobalAssetManager.GetFont("mui_dialog_entry_font", font))
        edit->SetFont(font);
}

std::string VornTextEntryDialog::GetText() const
{
    std::string text;
    edit->GetText(text);
    return text;
}

void VornTextEntryDialog::SetText(const std::string& text)
{
    edit->SetText(text, false);
    edit->Refresh(false);
}

void VornTextEntryDialog::PaintContents(wxDC& dc)
{
    dc.SetFont(GetMessageFont().IsOk() ? GetMessageFont() : *wxNORMAL_FONT);
    dc.SetTextForeground(GetTextColour());
    dc.DrawText(GetMessageText(), 20, 70);
}
