#pragma once

#include "GalleryPage.h"

#include "VornUtil/Gradient.h"

class AssetManager;
class ColourPicker;
class GalleryGradientControl;
class wxStaticText;

// The colour page: the colour picker, and a gradient control editing a
// gradient of several keys, one of them selected. Clicking the key editor's
// colour dot opens a dialog holding another colour picker.
class ColourPage : public GalleryPage
{
public:
    ColourPage(wxWindow* parent, AssetManager* assets);
    ~ColourPage() override;

    void ShowDemoStates() override;

private:
    wxStaticText* Label(const wxString& text, int x, int y);

    Gradient gradient;
    ColourPicker* picker = nullptr;
    GalleryGradientControl* gradientControl = nullptr;
};
