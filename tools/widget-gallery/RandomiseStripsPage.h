#pragma once

#include "GalleryPage.h"

#include <array>
#include <vector>

class AssetManager;
class VornPushButton;
class wxStaticText;

// The randomise strips page: the gradient editor's strip on the dialog's
// ground and the texture and material editors' strip on the frame's tool
// bar, each laid out as its editor places it, once per push state (at
// rest, under the pointer, held down, disabled), and each at rest
// magnified three times.
class RandomiseStripsPage : public GalleryPage
{
public:
    RandomiseStripsPage(wxWindow* parent, AssetManager* assets);
    ~RandomiseStripsPage() override;

    // Puts each row's buttons into its state with the mouse events the
    // pointer would send.
    void ShowDemoStates() override;

    static constexpr int StateCount = 4;

private:
    wxStaticText* Label(const wxString& text, int x, int y);

    // Per state row, the buttons of both strips.
    std::array<std::vector<VornPushButton*>, StateCount> rows;
};
