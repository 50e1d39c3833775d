/*
 * Creates the blender and the menu panel side by side, and switches the menu panel to the queue or
 * the log while keeping the lit tab in step.
 */
#include "browse/BUIInterfaceFrame.h"

#include "browse/ButtonFrame.h"
#include "browse/MenuPanel.h"
#include "browse/VornBUIHQ.h"
#include "browse/panels/BlendOMatic.h"

BUIInterfaceFrame::BUIInterfaceFrame(VornBUIHQ* o, wxWindow* parent, wxPoint position, wxSize size, long style)
    : VornWindow(position.x, position.y, size.x, size.y, parent, -1, style), owner(o)
{
    blender = new BlendOMatic(this, wxPoint(0, 0), wxSize(BlenderWidth, BlenderHeight), 0);
    blender->Show();
    // Starts at 335, which is 21 pixels past the blender's right edge at 314, and ends at 335 +
    // 689 = 1024.
    menuPanel = new MenuPanel(this, wxPoint(MenuPanelX, 0), wxSize(MenuPanel::PanelWidth, MenuPanel::PanelHeight), 0);
    menuPanel->Show();
}

BUIInterfaceFrame::~BUIInterfaceFrame() = default;

void BUIInterfaceFrame::ShowProcessPanel()
{
    menuPanel->ShowQueuePanel(true);
    // The tabs live in a separate window that the manager creates after this frame, so it can
    // still be missing here.
    if (owner != nullptr && owner->GetButtonFrame() != nullptr)
        owner->GetButtonFrame()->SelectQueueTab();
}

void BUIInterfaceFrame::ShowLogPanel()
{
    menuPanel->ShowLogPanel(true);
    if (owner != nullptr && owner->GetButtonFrame() != nullptr)
        owner->GetButtonFrame()->SelectLogTab();
}

void BUIInterfaceFrame::EnableBlender(bool on)
{
    blender->Enable(on);
    blender->Refresh(false);
}
