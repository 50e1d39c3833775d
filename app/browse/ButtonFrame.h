#pragma once

#include <array>
#include <memory>

#include <wx/bitmap.h>

#include "VornUI/VornWindow.h"

class BUIPanelControlGroup;
class MenuPanel;
class VornRadioButton;

// The six radio tabs under the browse 3-D view that choose the panel the
// menu panel shows. While locked (a render runs) the tabs are disabled and
// the frame shows its black picture.
class ButtonFrame : public VornWindow
{
public:
    static constexpr int TabCount = 6;
    static constexpr int FirstTabX = 103;
    static constexpr int TabY = 12;
    static constexpr int TabStep = 67;

    ButtonFrame(wxWindow* parent, MenuPanel* menuPanel, wxPoint position, wxSize size, long style);
    ~ButtonFrame() override;

    void SetRenderLock(bool lock);
    void SetLocked(bool lock);
    void ClearTabSelection();
    void SelectQueueTab();
    void SelectLogTab();

    bool IsLocked() const { return locked; }
    // Tab 0 (settings) to 5 (gauges).
    VornRadioButton* GetTab(int index) const { return tabs[index]; }
    BUIPanelControlGroup* GetTabGroup() const { return tabGroup.get(); }

    void OnDraw(wxDC* dc) override;

private:
    void EnableTabs(bool enable);
    void SelectTab(unsigned id);

    std::array<VornRadioButton*, TabCount> tabs{};
    MenuPanel* menuPanel;
    std::unique_ptr<BUIPanelControlGroup> tabGroup;
    bool locked = false;
    const wxBitmap* greyPicture = nullptr;
    const wxBitmap* blackPicture = nullptr;
    wxBitmap offscreen;
};
