#pragma once

#include <wx/dc.h>
#include <wx/panel.h>

#include <functional>
#include <string>
#include <vector>

class AssetManager;
class VornwxBitmapCache;

// One page of the widget gallery: a panel that builds its widgets when made
// and can put them into the states its screenshot shows.
class GalleryPage : public wxPanel
{
public:
    explicit GalleryPage(wxWindow* parent);
    ~GalleryPage() override;

    // Drives the widgets into their demonstration states with the events a
    // user would cause. Runs once, after the gallery is shown.
    virtual void ShowDemoStates() = 0;
    // Opens the pop-up frames a screenshot of the page shows; only the page
    // being captured is asked.
    virtual void ShowDemoPopUps() {}
    // Closes what ShowDemoPopUps opened.
    virtual void EndDemoPopUps() {}

protected:
    // The skin's button set; null when it does not load.
    static const VornwxBitmapCache* Skin(AssetManager& assets, const char* name);
    // A window painted by paint, under the live controls put on it.
    static wxWindow* PaintedWindow(wxWindow* parent, const wxPoint& at, const wxSize& size,
                                   const std::function<void(wxDC&)>& paint);
};

// The pages a gallery shows, in the order of their rank. Each page's source
// file adds itself with a static GalleryPageRegistration, so new pages need
// no change elsewhere.
struct GalleryPageKind
{
    using Maker = std::function<GalleryPage*(wxWindow* parent, AssetManager* assets)>;

    int rank = 0;
    std::string name;  // what --page selects
    std::string title; // the tab's text
    Maker make;
};

class GalleryPageRegistration
{
public:
    GalleryPageRegistration(int rank, std::string name, std::string title, GalleryPageKind::Maker make);
};

// Sorted by rank, then name.
const std::vector<GalleryPageKind>& GalleryPageKinds();
// Null when no page has that name.
const GalleryPageKind* FindGalleryPage(const std::string& name);
