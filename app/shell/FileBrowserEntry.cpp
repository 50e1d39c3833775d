/*
 * Keeps one listed file's data and turns its preview into an icon in the shared store. The icon is
 * filed under the full path, so SetPath has to run before SetPreview.
 */
#include "shell/FileBrowserEntry.h"

#include "VornOhNo/PathHelpers.h"
#include "VornUI/FilterFactories.h"
#include "VornUI/FilterScaling.h"
#include "VornUI/WallpaperBitmapHolder.h"

#include <wx/bitmap.h>

FileBrowserEntry::FileBrowserEntry(WallpaperBitmapHolder* iconStore) : iconStore(iconStore) {}

FileBrowserEntry::~FileBrowserEntry() = default;

void FileBrowserEntry::SetPath(std::string path)
{
    fullPath = path;
    // ToFileNameOnly shortens its argument in place, so fullPath is stored first.
    ToFileNameOnly(path);
    fileName = path;
}

void FileBrowserEntry::SetPreview(const wxImage* image)
{
    if (image == nullptr || !image->IsOk())
        return;
    // Copy duplicates the pixels; plain wxImage assignment would share them.
    preview = std::make_unique<wxImage>(image->Copy());
    wxImage icon(IconSize, IconSize);
    {
        auto target = CreateFilter(icon);
        auto source = CreateFilter(*preview);
        ScaleKeepPrespective(target.get(), source.get());
    }
    if (iconStore != nullptr)
        iconStore->AddImage(fullPath, wxBitmap(icon), iconPlace);
}
