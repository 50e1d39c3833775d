#pragma once

#include "shell/VornMessageDialog.h"

#include <string>

class VornEdit;

// A message dialog asking for one line of text: Ok and Cancel above a
// one-line edit, the question drawn above the edit.
class VornTextEntryDialog : public VornMessageDialog
{
public:
    VornTextEntryDialog(wxWindow* parent, const wxString& message, const wxString& caption,
                        const wxPoint& position = wxDefaultPosition);

    std::string GetText() const;
    void SetText(const std::string& text);
    VornEdit* GetEdit() const { return edit; }

    void PaintContents(wxDC& dc) override;

private:
    VornEdit* edit = nullptr;
};
