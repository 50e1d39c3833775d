/*
 * Draws a simple panel page, a picture with a title over it, and gives it a close button when a
 * skin is named. The button reports to a small private group, which asks the parent menu panel to
 * bring back the default panel.
 */
#include "browse/BrowsePanelPage.h"

#include <algorithm>

#include <wx/dcmemory.h>

#include "VornUI/AssetManager.h"
#include "VornUI/VornControlGroup.h"
#include "VornUI/VornPushButton.h"
#include "browse/MenuPanel.h"
#include "services/GlobalAssets.h"

namespace
{
constexpr int CloseId = 101;

// The close button of a page: a release shows the default panel again.
class PageCloseGroup : public VornControlGroup
{
public:
    explicit PageCloseGroup(BrowsePanelPage* page) : page(page) {}
    ~PageCloseGroup() override = default;
    using VornControlGroup::ControlUnSelected;
    void ControlUnSelected(unsigned id, VornControl*) override
    {
        if (id != CloseId)
            return;
        // A page whose direct parent is not a MenuPanel ignores the click.
        if (auto* panel = dynamic_cast<MenuPanel*>(page->GetParent()))
            panel->ShowDefaultPanel(true);
    }

private:
    BrowsePanelPage* page;
};
} // namespace

// The back buffer gets its size here and does not follow later resizing. It is at least 1 by 1,
// because a bitmap needs a positive size.
BrowsePanelPage::BrowsePanelPage(wxWindow* parent, int id, wxPoint position, wxSize size, const std::string& pictureName,
                                 const std::string& pageTitle, const wxColour& accentColour, const wxColour& frame,
                                 const char* closeSkin, int closeX)
    : VornWindow(position.x, position.y, size.x, size.y, parent, id, wxNO_BORDER), title(pageTitle),
      accent(accentColour), backBuffer(std::max(1, size.x), std::max(1, size.y))
{
    SetBgColour(frame);
    GlobalAssetManager.LoadImageCached(pictureName.c_str(), picture);
    if (closeSkin != nullptr)
    {
        // The group has to exist before the button, which receives a plain pointer to it.
        closeGroup = std::make_unique<PageCloseGroup>(this);
        const VornwxBitmapCache* images = nullptr;
        GlobalAssetManager.LoadImagesCached(closeSkin, images);
        closeButton = new VornPushButton(images, closeX, 3, this, CloseId, closeGroup.get(), 0);
        closeButton->SetToolTip(GlobalAssetManager.GetMessage("Close Panel"));
        closeButton->Show();
    }
    wxFont font;
    if (GlobalAssetManager.GetFont("bui_titlebar_text", font))
        SetFont(font);
}

// Members are destroyed before the base window, so the group is gone before wxWidgets deletes the
// child button.
BrowsePanelPage::~BrowsePanelPage() = default;

void BrowsePanelPage::OnDraw(wxDC* dc)
{
    // The page is composed off screen and copied in one step, which avoids flicker.
    wxMemoryDC memory(backBuffer);
    memory.SetBackground(wxBrush(GetBgColour(), wxBRUSHSTYLE_SOLID));
    memory.Clear();
    if (picture != nullptr && picture->IsOk())
        memory.DrawBitmap(*picture, 0, 0);
    memory.SetFont(GetFont());
    memory.SetTextForeground(accent);
    memory.DrawText(wxString::FromUTF8(title), 14, 4);
    const wxSize client = GetClientSize();
    dc->Blit(0, 0, client.x, client.y, &memory, 0, 0, wxCOPY);
}
