#pragma once

#include "VornUI/WallpaperImageInfo.h"

#include <wx/image.h>

#include <memory>
#include <string>

class WallpaperBitmapHolder;
class wxBitmap;

// One file listed by the library file browser: its path, the description
// and preview of its header, and where its 50 x 50 icon lies in the
// browser's icon store.
class FileBrowserEntry
{
public:
    static constexpr int IconSize = 50;

    // The store is the browser's and outlives the entry.
    explicit FileBrowserEntry(WallpaperBitmapHolder* iconStore);
    virtual ~FileBrowserEntry();
    FileBrowserEntry(const FileBrowserEntry&) = delete;
    FileBrowserEntry& operator=(const FileBrowserEntry&) = delete;

    // Keeps the path and its file-name part.
    void SetPath(std::string fullPath);
    void SetDescription(std::string text) { description = std::move(text); }
    void SetTitle(std::string text) { title = std::move(text); }
    // Keeps a copy and packs its 50 x 50 icon into the store under the full
    // path; null or an empty image does nothing.
    void SetPreview(const wxImage* image);

    std::string GetFullPath() const { return fullPath; }
    std::string GetFileName() const { return fileName; }
    std::string GetDescription() const { return description; }
    // The header's title, else the file name.
    std::string GetTitle() const { return title.empty() ? fileName : title; }
    // Null until a preview was set.
    const wxImage* GetPreview() const { return preview.get(); }
    // Its atlas is null until the icon was packed.
    const WallpaperImageInfo<wxBitmap>& GetIconPlace() const { return iconPlace; }

private:
    std::string title;
    std::string description;
    std::string fileName;
    std::string fullPath;
    std::unique_ptr<wxImage> preview;
    WallpaperImageInfo<wxBitmap> iconPlace;
    WallpaperBitmapHolder* iconStore;
};
