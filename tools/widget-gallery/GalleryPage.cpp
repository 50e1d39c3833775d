#include "GalleryPage.h"

#include <algorithm>

namespace
{
std::vector<GalleryPageKind>& Registry()
{
    static std::vector<GalleryPageKind> kinds;
    return kinds;
}
} // namespace

GalleryPage::GalleryPage(wxWindow* parent) : wxPanel(parent, wxID_ANY)
{
}

GalleryPage::~GalleryPage() = default;

GalleryPageRegistration::GalleryPageRegistration(int rank, std::string name, std::string title,
                                                 GalleryPageKind::Maker make)
{
    auto& kinds = Registry();
    kinds.push_back({rank, std::move(name), std::move(title), std::move(make)});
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
