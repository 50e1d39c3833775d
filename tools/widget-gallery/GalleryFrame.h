#pragma once

#include <wx/frame.h>

#include <string>
#include <vector>

class AssetManager;
class GalleryPage;
class wxNotebook;

// The widget gallery's window: one notebook tab for every registered page.
class GalleryFrame : public wxFrame
{
public:
    // Starts on the page named first; an unknown name starts on the first page.
    GalleryFrame(AssetManager* assets, const std::string& first);
    ~GalleryFrame() override;

    GalleryPage* CurrentPage() const;
    const std::vector<GalleryPage*>& Pages() const { return pages; }

private:
    wxNotebook* book = nullptr;
    std::vector<GalleryPage*> pages;
};
