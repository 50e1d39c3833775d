/*
 * Runs the row of tabs and paints the frame behind it. A pressed tab reports to tabGroup, which
 * tells the menu panel what to show; code that switches the panel itself calls SelectLogTab or
 * SelectQueueTab so that the lit tab follows. The two lock methods write the locked flag, and
 * OnDraw picks the picture by it.
 */
#include "browse/ButtonFrame.h"

#include <algorithm>

#include <wx/dcmemory.h>

#include "VornUI/AssetManager.h"
#include "VornUI/VornRadioButton.h"
#include "browse/BUIPanelControlGroup.h"
#include "browse/MenuPanel.h"
#include "services/GlobalAssets.h"

namespace
{
struct Tab
{
    int id;
    const char* images;
    const char* tooltip;
};

// The ids must agree with the switch in BUIPanelControlGroup and with LogTab and QueueTab below.
// The order sets the position: index 4, the queue tab, is placed at x = 103 + 67 * 4 = 371.
constexpr Tab Tabs[ButtonFrame::TabCount] = {
    {101, "main_stngs_states.sts", "Settings Panel"},
    {102, "main_time_states.sts", "Time Control Panel"},
    {103, "main_log_states.sts", "Log Entry Panel"},
    {104, "main_movie_states.sts", "Movie Panel"},
    {105, "main_uplinkque_states.sts", "Uplink Queue Panel"},
    {106, "main_guages_states.sts", "Navigation Panel"},
};

constexpr unsigned LogTab = 103;
constexpr unsigned QueueTab = 105;
} // namespace

ButtonFrame::ButtonFrame(wxWindow* parent, MenuPanel* panel, wxPoint position, wxSize size, long style)
    : VornWindow(position.x, position.y, size.x, size.y, parent, -1, style | wxNO_BORDER), menuPanel(panel),
      tabGroup(std::make_unique<BUIPanelControlGroup>(panel)), offscreen(std::max(1, size.x), std::max(1, size.y))
{
    for (int i = 0; i < TabCount; ++i)
    {
        const VornwxBitmapCache* images = nullptr;
        GlobalAssetManager.LoadImagesCached(Tabs[i].images, images);
        tabs[i] = new VornRadioButton(images, FirstTabX + TabStep * i, TabY, this, Tabs[i].id, tabGroup.get(), 0);
        tabs[i]->SetToolTip(GlobalAssetManager.GetMessage(Tabs[i].tooltip));
        tabs[i]->Show();
    }
    ClearTabSelection();
    locked = false;
    GlobalAssetManager.LoadImageCached("main_frame_grey.sts", greyPicture);
    GlobalAssetManager.LoadImageCached("main_frame_black.sts", blackPicture);
}

ButtonFrame::~ButtonFrame()
{
    // The tabs leave the group when they go; the group must go first so no
    // tab reports into a dead panel meanwhile.
    tabGroup.reset();
}

void ButtonFrame::EnableTabs(bool enable)
{
    for (VornRadioButton* tab : tabs)
        tab->SetEnabled(enable);
}

// Locking brings back the default panel, since the disabled tabs could not be used to leave
// another one. The selection is cleared on unlocking as well.
void ButtonFrame::SetRenderLock(bool lock)
{
    EnableTabs(!lock);
    ClearTabSelection();
    if (lock && menuPanel != nullptr)
        menuPanel->ShowDefaultPanel(true);
    locked = lock;
    Refresh(false);
}

// Unlike SetRenderLock, this keeps the selected tab and the panel on show.
void ButtonFrame::SetLocked(bool lock)
{
    EnableTabs(!lock);
    locked = lock;
    Refresh(false);
}

void ButtonFrame::ClearTabSelection()
{
    for (VornRadioButton* tab : tabs)
        if (tab->GetOn())
        {
            tab->SetOn(false);
            tab->Refresh(false);
        }
}

// Clearing first keeps at most one tab lit; an id that matches no tab leaves them all off.
void ButtonFrame::SelectTab(unsigned id)
{
    ClearTabSelection();
    for (VornRadioButton* tab : tabs)
        if (tab->GetId() == id)
        {
            tab->SetOn(true);
            tab->Refresh(false);
        }
}

void ButtonFrame::SelectQueueTab() { SelectTab(QueueTab); }

void ButtonFrame::SelectLogTab() { SelectTab(LogTab); }

void ButtonFrame::OnDraw(wxDC* dc)
{
    wxMemoryDC memory(offscreen);
    memory.SetBackground(wxBrush(GetBgColour(), wxBRUSHSTYLE_SOLID));
    memory.Clear();
    const wxBitmap* picture = locked ? blackPicture : greyPicture;
    // Both pictures must be loaded even though one is drawn, because the copied area takes its
    // size from the black one. Otherwise only the background colour is shown.
    if (picture != nullptr && picture->IsOk() && blackPicture != nullptr && blackPicture->IsOk())
    {
        wxMemoryDC source;
        // The cached picture is const, and SelectObjectAsSource allows reading from it without
        // changing it.
        source.SelectObjectAsSource(*picture);
        memory.Blit(0, 0, blackPicture->GetWidth(), blackPicture->GetHeight(), &source, 0, 0, wxCOPY);
    }
    const wxSize client = GetClientSize();
    dc->Blit(0, 0, client.x, client.y, &memory, 0, 0, wxCOPY);
}
