/*
 * Builds a navigation mode button from a cached list box skin and gives its three speeds
 * consecutive item data: a firstSpeed of 4 would yield 4, 5 and 6.
 */
#include "edit/panels/NavModeButtonFactory.h"

#include "VornUI/AssetManager.h"
#include "VornUI/VornListBox.h"
#include "edit/panels/VornNavModeButton.h"
#include "services/GlobalAssets.h"

#include <cstdint>

VornNavModeButton* MakeNavModeButton(const char* look, int x, wxWindow* parent, wxFont& font, int id,
                                     int firstSpeed, VornControlGroup* group)
{
    VornListBoxInfo skin;
    GlobalAssetManager.LoadListBoxCached(look, skin);
    auto* button = new VornNavModeButton;
    if (!button->Create(skin, x, 0, parent, font, id, group, 0))
    {
        // On failure the button is deleted here, so the caller has nothing to free.
        delete button;
        return nullptr;
    }
    const char* const speeds[] = {"Gentle", "Intermediate", "Extreme"};
    for (int i = 0; i < 3; ++i)
        button->Append(speeds[i], reinterpret_cast<void*>(static_cast<std::intptr_t>(firstSpeed + i)));
    button->SetSelected(0, false);
    return button;
}
