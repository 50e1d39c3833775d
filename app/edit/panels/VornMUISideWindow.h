#pragma once

#include "VornUI/VornWindow.h"
#include "VornUtil/ColorA.h"

#include <wx/bitmap.h>
#include <wx/colour.h>
#include <wx/gdicmn.h>

#include <map>
#include <memory>

class MUIMainWindowCG;
class VornMUIGroupWindow;
class VornPushButton;
class wxSizeEvent;

// The narrow edit-mode panel at the left edge of the 3-D view: three
// command buttons and, below them, the hot-button group that fits the
// current selection. Every button reports to one MUIMainWindowCG. Buttons
// whose editor cannot be opened in this build stay hidden, so the window
// never offers what it cannot do.
class VornMUISideWindow : public VornWindow
{
public:
    VornMUISideWindow(wxWindow* parent, const wxPoint& position, const wxSize& size);
    ~VornMUISideWindow() override;

    // False, leaving the window without buttons, when there is no main window.
    bool Build();

    void ShowGlobalGroup();
    void ShowPrimitiveGroup();
    void ShowLightGroup();
    void ShowSFGroup();
    void ShowGenericGroup();

    void OnDraw(wxDC* dc) override;

    // A button of the window by id (command or hot button); null when absent.
    VornPushButton* GetButton(unsigned id) const;
    // The group windows, for the manager's tests and layout.
    enum Group
    {
        GlobalGroup,
        PrimitiveGroup,
        LightGroup,
        GenericGroup,
        GenericRenderGroup,
        SFGroup,
        GroupCount
    };
    VornMUIGroupWindow* GetGroupWindow(Group group) const { return groups[group]; }

private:
    void MakeCornerImage();
    void MakeCommandButtons();
    VornMUIGroupWindow* MakeGroup(Group group, const char* image);
    void MakeGroups();
    VornPushButton* MakeButton(wxWindow* parent, unsigned id, const char* images, int y,
                               const char* tooltip);
    void ShowOnly(Group group);
    void SetKindButton(unsigned id, const char* images, bool nameAsTooltip);
    // Hides the buttons whose editor cannot be opened now.
    void UpdateAvailability();
    void OnSize(wxSizeEvent& event);

    wxSize size;
    ColorA background;
    ColorA foreground;
    wxColour backgroundColour;
    wxColour foregroundColour;
    std::unique_ptr<wxBitmap> offscreen;
    std::unique_ptr<wxBitmap> corner;
    std::unique_ptr<MUIMainWindowCG> buttonGroup;
    VornMUIGroupWindow* groups[GroupCount] = {};
    std::map<unsigned, VornPushButton*> buttons; // children of this window or a group window

    wxDECLARE_EVENT_TABLE();
};
