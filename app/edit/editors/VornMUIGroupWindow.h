#pragma once

#include "VornUI/VornWindow.h"

class wxBitmap;

// Shows one image at its own size: the background of a group of buttons.
class VornMUIGroupWindow : public VornWindow
{
public:
    VornMUIGroupWindow(wxWindow* parent, int id, const std::string& imageName, const wxPoint& position);

    void OnDraw(wxDC* dc) override;
    bool HasImage() const { return image != nullptr; }

private:
    // The asset manager's cache owns it.
    const wxBitmap* image = nullptr;
};
