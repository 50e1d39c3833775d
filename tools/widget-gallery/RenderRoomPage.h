#pragma once

#include "GalleryPage.h"

#include <array>
#include <vector>

class AssetManager;
class VornButton;
class wxStaticText;

// The render room page: the black strip with its read-outs and queue
// buttons laid out as the room places them, once per push state and once
// paused; rows of the job table (plain, selected, rendered) composed from
// the cell skins and magnified twice; and the control panel with its
// details edits filled in, scaled to fit the page.
class RenderRoomPage : public GalleryPage
{
public:
    RenderRoomPage(wxWindow* parent, AssetManager* assets);
    ~RenderRoomPage() override;

    // Puts each strip's buttons into its state with the mouse events the
    // pointer would send.
    void ShowDemoStates() override;

    // At rest, under the pointer, held down, disabled, paused.
    static constexpr int StripCount = 5;

private:
    wxStaticText* Label(const wxString& text, int x, int y);
    void AddStrips(AssetManager& assets);
    void AddTableRows(AssetManager& assets);
    void AddControlPanel(AssetManager& assets);

    std::array<std::vector<VornButton*>, StripCount> strips;
};
