/*
 * Keeps the sorted registry of page kinds and gives pages helpers for loading skins and making
 * custom-painted windows. Registration objects fill the registry during static initialization, and
 * the lookups read it afterwards.
 */
#include "GalleryPage.h"

#include <wx/dcclient.h>

#include "VornUI/AssetManager.h"
#include "VornUI/VornwxBitmapCache.h"

#include <algorithm>

namespace
{
std::vector<GalleryPageKind>& Registry()
{
    // A local static is constructed on first use, so registrations in other source files find it
    // ready whatever order their statics are initialized in.
    static std::vector<GalleryPageKind> kinds;
    return kinds;
}
} // namespace

GalleryPage::GalleryPage(wxWindow* parent) : wxPanel(parent, wxID_ANY)
{
}

GalleryPage::~GalleryPage() = default;

const VornwxBitmapCache* GalleryPage::Skin(AssetManager& assets, const char* name)
{
    const VornwxBitmapCache* cache = nullptr;
    return assets.LoadImagesCached(name, cache) ? cache : nullptr;
}

wxWindow* GalleryPage::PaintedWindow(wxWindow* parent, const wxPoint& at, const wxSize& size,
                                     const std::function<void(wxDC&)>& paint)
{
    auto* window = new wxWindow(parent, wxID_ANY, at, size);
    // Captures paint by value, since the caller's function may be gone by the time the window is
    // painted.
    window->Bind(wxEVT_PAINT, [window, paint](wxPaintEvent&) {
        wxPaintDC dc(window);
        paint(dc);
    });
    return window;
}

GalleryPageRegistration::GalleryPageRegistration(int rank, std::string name, std::string title,
                                                 GalleryPageKind::Maker make)
{
    auto& kinds = Registry();
    kinds.push_back({rank, std::move(name), std::move(title), std::move(make)});
    // Sorted again after each addition, which can move entries: pointers from FindGalleryPage hold
    // only until the next registration.
    std::stable_sort(kinds.begin(), kinds.end(), [](const GalleryPageKind& a, const GalleryPageKind& b) {
        return a.rank != b.rank ? a.rank < b.rank : a.name < b.name;
    });
}

const std::vector<GalleryPageKind>& GalleryPageKinds()
{
    return Registry();
}

const GalleryPageKind* FindGalleryPage(const std::string& name)
{
    for (const GalleryPageKind& kind : Registry())
        if (kind.name == name)
            return &kind;
    return nullptr;
}
