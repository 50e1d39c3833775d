#pragma once

#include "materialeditors/VornMUIBaseDialogEdit.h"

class NodeJanitor;

// The node janitor: a small modal dialog whose six rubbish-bin buttons each
// clean one kind of unused node out of the current world. Only OK closes it.
class NodeJanitorDialog : public VornMUIBaseDialogEdit
{
public:
    NodeJanitorDialog();
    ~NodeJanitorDialog() override;

    // Shows the main window's node janitor modally, centred, in the busy
    // state, and destroys it; nothing without a main window.
    static void Open();

    void PrepareToShow() override {}
    // Makes the dialog window and its panel; false when the window could not
    // be made.
    bool BuildContents(wxWindow* parent, const wxPoint& position);

    NodeJanitor* GetJanitor() const { return janitor; }

private:
    // A child window: the dialog's window tree owns it.
    NodeJanitor* janitor = nullptr;
};
