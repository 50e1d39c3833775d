/*
 * Builds a notebook with one page for each registered kind, in registry order, selecting the tab
 * whose name matches the requested one.
 */
#include "GalleryFrame.h"

#include "GalleryPage.h"

#include <wx/notebook.h>

GalleryFrame::GalleryFrame(AssetManager* assets, const std::string& first)
    : wxFrame(nullptr, wxID_ANY, "Arvelle widget gallery", wxPoint(0, 0), wxSize(960, 640))
{
    book = new wxNotebook(this, wxID_ANY);
    for (const GalleryPageKind& kind : GalleryPageKinds())
    {
        GalleryPage* page = kind.make(book, assets);
        pages.push_back(page);
        book->AddPage(page, wxString::FromUTF8(kind.title), kind.name == first);
    }
    // Room for the largest page below the tabs.
    SetClientSize(960, 640);
}

GalleryFrame::~GalleryFrame() = default;

GalleryPage* GalleryFrame::CurrentPage() const
{
    const int selected = book->GetSelection();
    // Tabs and pages are added in step, so the tab index is also the index into pages; with no tab
    // selected the result is null.
    return selected == wxNOT_FOUND ? nullptr : pages[static_cast<std::size_t>(selected)];
}
