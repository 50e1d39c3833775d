#include "browse/BUIInterfaceFrame.h"

#include "VornUI/AssetManager.h"
#include "browse/BrowsePanelPage.h"
#include "browse/ButtonFrame.h"
#include "browse/MenuPanel.h"
#include "browse/VornBUIHQ.h"
#include "shell/GlobalAssets.h"

BUIInterfaceFrame::BUIInterfaceFrame(VornBUIHQ* o, wxWindow* parent, wxPoint position, wxSize size, long style)
    : VornWindow(position.x, position.y, size.x, size.y, parent, -1, style), owner(o)
{
    wxColour accent, frame;
    GlobalAssetManager.GetColour("WHITE_COLOR", accent);
    GlobalAssetManager.GetColour("darkgrey", frame);
    blender = new BrowsePanelPage(this, -1, wxPoint(0, 0), wxSize(BlenderWidth, BlenderHeight),
                                  "bui_blender_frame_top.sts", GlobalAssetManager.GetMessage("Scene Blender"),
                                  accent, frame, nullptr, 0);
    blender->Show();
    menuPanel = new MenuPanel(this, wxPoint(MenuPanelX, 0), wxSize(MenuPanel::PanelWidth, MenuPanel::PanelHeight), 0);
    menuPanel->Show();
}

BUIInterfaceFrame::~BUIInterfaceFrame() = default;

void BUIInterfaceFrame::ShowQueuePanel()
{
    menuPanel->ShowQueuePanel(true);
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
    blender->Show(on);
    blender->Enable(on);
    blender->Refresh(false);
}
