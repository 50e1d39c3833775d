/*
 * Adds a text field to the message dialog and turns Enter in that field into a press of the
 * default button. The edit reports to a group owned by the dialog, and the group calls back into
 * the dialog. The group must therefore exist before the edit and outlive it, which is why the
 * destructor destroys the child windows before the members go.
 */
#include "shell/VornTextEntryDialog.h"

#include "services/GlobalAssets.h"

#include "VornUI/AssetManager.h"
#include "VornUI/VornEdit.h"
#include "VornUI/VornControlGroup.h"
#include "VornUI/VornEditInfo.h"
#include "VornUI/VornEnterPushedHint.h"

#include <wx/dc.h>

namespace
{
// The edit reports Enter as a hint to its group, never as a key.
class EnterGroup : public VornControlGroup
{
public:
    // The dialog owns this group, so the plain pointer back to it is not owning.
    explicit EnterGroup(VornMessageDialog* dialog) : dialog(dialog) {}

    void Update(unsigned id, VornControl* source, VornControlHint* hint) override
    {
        VornControlGroup::Update(id, source, hint);
        // The cast gives null for other hints and for a null hint, so those go no further than the
        // base class.
        if (dynamic_cast<VornEnterPushedHint*>(hint) != nullptr)
            dialog->PressDefault();
    }

private:
    VornMessageDialog* dialog;
};
} // namespace

VornTextEntryDialog::VornTextEntryDialog(wxWindow* parent, const wxString& message, const wxString& caption,
                                         const wxPoint& position)
    : VornMessageDialog(parent, message, caption, VMD_OK | VMD_CANCEL, position),
      editGroup(std::make_unique<EnterGroup>(this))
{
    const wxBitmap* field = nullptr;
    VornEditInfo skin;
    GlobalAssetManager.LoadEditWidgetCached("mui_textdialog_edit.sts", field, skin);
    edit = new VornEdit(field, skin, 30, 100, this, wxID_ANY, true, VornEdit::EDITSTYLE_STRING, editGroup.get(), 0);
    wxFont font;
    // Without that font asset the edit keeps the font it already has.
    if (GlobalAssetManager.GetFont("mui_dialog_entry_font", font))
        edit->SetFont(font);
}

// The edit reports to its group until it is gone.
VornTextEntryDialog::~VornTextEntryDialog() { DestroyChildren(); }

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
    dc.SetFont(GetMessageFont());
    dc.SetTextForeground(GetTextColour());
    dc.DrawText(GetMessageText(), 20, 70);
}
