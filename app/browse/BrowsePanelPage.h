#pragma once

#include <memory>
#include <string>

#include <wx/bitmap.h>

#include "VornUI/VornWindow.h"

class VornControlGroup;
class VornPushButton;

// A browse panel that has no contents of its own yet: its frame picture,
// its name in its accent colour and, for the panels behind a tab, a close
// button under that tab that brings the default panel back.
class BrowsePanelPage : public VornWindow
{
public:
    // A closeSkin of null gives a page without a close button.
    BrowsePanelPage(wxWindow* parent, int id, wxPoint position, wxSize size, const std::string& picture,
                    const std::string& title, const wxColour& accent, const wxColour& frame, const char* closeSkin,
                    int closeX);
    ~BrowsePanelPage() override;

    const std::string& GetTitle() const { return title; }
    VornPushButton* GetCloseButton() const { return closeButton; }

    void OnDraw(wxDC* dc) override;

private:
    const wxBitmap* picture = nullptr;
    std::string title;
    wxColour accent;
    std::unique_ptr<VornControlGroup> closeGroup;
    VornPushButton* closeButton = nullptr;
    wxBitmap backBuffer;
};
