#pragma once

#include "shell/VornMessageDialog.h"

#include <memory>
#include <string>

class VornControlGroup;
class VornEdit;

// A message dialog asking for one line of text: Ok and Cancel above a
// one-line edit, the question drawn above the edit. Enter in the edit
// presses the default button, as Enter elsewhere in the dialog does.
class VornTextEntryDialog : public VornMessageDialog
{
public:
    VornTextEntryDialog(wxWindow* parent, const wxString& message, const wxString& caption,
                        const wxPoint& position = wxDefaultPosition);
    ~VornTextEntryDialog() override;

    std::string GetText() const;
    void SetText(const std::string& text);
    VornEdit* GetEdit() const { return edit; }

    void PaintContents(wxDC& dc) override;

private:
    VornEdit* edit = nullptr;
    std::unique_ptr<VornControlGroup> editGroup;
};
