#pragma once

#include "GalleryPage.h"

#include <array>
#include <vector>

class AssetManager;
class VornButton;
class wxStaticText;

// The log, movie and scene editors' skins: the log editor's preview of a
// movie entry with its player and info fields, the details panel's title
// and description edits, the movie editor's transport console in four
// states with its reset button, rows of the object list (plain, hidden, a
// light, the highlighted row) magnified twice, and the states editor's add
// and delete buttons on their bar in each push state.
class SceneEditorsPage : public GalleryPage
{
public:
    SceneEditorsPage(wxWindow* parent, AssetManager* assets);
    ~SceneEditorsPage() override;

    // Puts the buttons into the states their captions name with the mouse
    // events the pointer would send.
    void ShowDemoStates() override;

    // At rest, playing, recording, disabled.
    static constexpr int ConsoleCount = 4;
    // At rest, under the pointer, held down, disabled.
    static constexpr int BarCount = 4;

private:
    wxStaticText* Label(const wxString& text, int x, int y);
    void AddLogPreview(AssetManager& assets);
    void AddDetails(AssetManager& assets);
    void AddConsoles(AssetManager& assets);
    void AddObjectRows(AssetManager& assets);
    void AddTableBars(AssetManager& assets);

    VornButton* playerPlay = nullptr;
    // Per console: jump back, stop, play, record, jump forward.
    std::array<std::vector<VornButton*>, ConsoleCount> consoles;
    std::array<std::vector<VornButton*>, BarCount> bars;
};
