#pragma once

#include "VornUI/VornListBoxElement.h"

class wxWindow;

// A text item with user data. Its height is the default character height
// of a drawing context on the owning control (no font selected). A disabled
// item is shown greyed and cannot be chosen.
class VornListBoxText : public VornListBoxElement
{
public:
    VornListBoxText(const std::string& text, void* data, wxWindow* owner, bool enabled = true);
    ~VornListBoxText() override;

    // With the context's current font and text colour; a disabled item
    // halfway between that colour and the text background.
    void Draw(wxDC& dc, int x, int y) override;
    bool IsDisabled() const override { return !IsSelectable(); }
    std::string GetText() override { return text; }
    // The height stays as it was.
    void SetText(const std::string& newText) override { text = newText; }

private:
    std::string text;
};
