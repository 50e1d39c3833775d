#pragma once

#include "shell/VornMessageDialog.h"

// A message dialog with a picture above its message: 400 wide, the message
// in a column below the picture, one Ok button.
class VornInfomationDialog : public VornMessageDialog
{
public:
    VornInfomationDialog(wxWindow* parent, const wxString& message, const wxString& caption,
                         const wxPoint& position = wxDefaultPosition);

    void PaintContents(wxDC& dc) override;

private:
    const wxBitmap* picture = nullptr;
};
