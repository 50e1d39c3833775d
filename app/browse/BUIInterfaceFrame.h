#pragma once

#include "VornUI/VornWindow.h"

class BlendOMatic;
class MenuPanel;
class VornBUIHQ;

// The browse panel strip under the 3-D view: the scene-state blender on the
// left and the menu panel with the tabbed panels on the right.
class BUIInterfaceFrame : public VornWindow
{
public:
    static constexpr int BlenderWidth = 314;
    static constexpr int BlenderHeight = 260;
    static constexpr int MenuPanelX = 335;

    BUIInterfaceFrame(VornBUIHQ* owner, wxWindow* parent, wxPoint position, wxSize size, long style);
    ~BUIInterfaceFrame() override;

    void ShowProcessPanel();
    void ShowLogPanel();
    void EnableBlender(bool on);

    MenuPanel* GetMenuPanel() const { return menuPanel; }
    BlendOMatic* GetBlender() const { return blender; }

private:
    VornBUIHQ* owner;
    // Child windows, destroyed with the frame.
    BlendOMatic* blender = nullptr;
    MenuPanel* menuPanel = nullptr;
};
