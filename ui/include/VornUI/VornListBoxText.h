#pragma once

#include "VornUI/VornListBoxElement.h"

class wxWindow;

// A text item with user data. Its height is the default character height
// of a drawing context on the owning control (no font selected).
class VornListBoxText : public VornListBoxElement
{
public:
    VornListBoxText(const std::string& text, void* data, wxWindow* owner);
    ~VornListBoxText() override;

    // With the context's current font and text colour.
    void Draw(wxDC& dc, int x, int y) override;
    std::string GetText() override { return text; }
    // The height stays as it was.
    void SetText(const std::string& newText) override { text = newText; }

private:
    std::string text;
};
