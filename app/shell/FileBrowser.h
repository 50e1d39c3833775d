#pragma once

#include "shell/FileBrowserEntry.h"
#include "shell/FileBrowserGrid.h"

#include "VornUI/VornWindow.h"
#include "VornUI/WallpaperBitmapHolder.h"

#include <wx/bitmap.h>
#include <wx/colour.h>

#include <memory>
#include <string>
#include <vector>

class Color;
class FileBrowserOwner;
class FileBrowserSB;

// The scrollable grid of the library importer: the files of one folder whose
// header says they hold items of the browser's library type code, each as a
// 50 x 50 icon with its name below (view mode 0) or as its name alone (view
// mode 1), sorted by name (sort mode 1) or newest first (sort mode 0). A
// click selects, a double click accepts; the selection stays on its file
// when the grid is re-sorted, so the dialog accepts what it previews.
class FileBrowser : public VornWindow
{
public:
    FileBrowser(int typeCode, wxWindow* parent, FileBrowserOwner* owner, int x, int y, const Color& background);
    ~FileBrowser() override;

    // Whether a file of the header's type tag is listed for the code: its
    // own tag, and material and ocean libraries for each other.
    static bool TagFitsCode(const std::string& tag, int code);

    void SetScrollBar(FileBrowserSB* bar);
    // Lists the folder unless it is the one already listed; a missing folder
    // leaves the grid empty.
    void SetDirectory(std::string path);
    void SetViewMode(int mode);
    void SetSortMode(int mode);
    void Select(int index);
    // Empty when nothing is selected.
    std::string GetSelectedPath() const;
    void Clear();
    void SetSizeAndLayout(int w, int h);

    int GetViewMode() const { return viewMode; }
    int GetSortMode() const { return sortMode; }
    int GetSelected() const { return selectedIndex; }
    int GetHover() const { return hoverIndex; }
    int GetTypeCode() const { return typeCode; }
    const std::string& GetDirectory() const { return currentDirectory; }
    int GetCount() const { return static_cast<int>(entries.size()); }
    const FileBrowserEntry* GetEntry(int index) const;
    FileBrowserSB* GetScrollBar() const { return scrollBar; }
    int ContentHeight() const;
    // Client point to entry index, scroll included; -1 for none.
    int HitTest(int x, int y) const;
    // Where cell index lies in client coordinates, scroll included.
    wxRect CellRect(int index) const;

    void OnDraw(wxDC* dc) override;

protected:
    virtual void OnEraseHook(wxEraseEvent&) {}

private:
    bool LoadEntry(FileBrowserEntry& entry, const std::string& fullPath) const;
    void Sort();
    void UpdateScrollBar();
    int ScrollOffset() const;
    FileBrowserGrid Grid() const;
    void DrawItem(wxDC& dc, int index, int x, int y, int w, int h) const;

    void OnLeftDown(wxMouseEvent& event);
    void OnLeftUp(wxMouseEvent& event);
    void OnLeftDClick(wxMouseEvent& event);
    void OnMotion(wxMouseEvent& event);
    void OnEnterLeave(wxMouseEvent& event);
    void OnEraseBackground(wxEraseEvent& event);

    int viewMode = 0;
    int sortMode = 1;
    wxColour background;
    wxColour highlight;
    std::string currentDirectory;
    int selectedIndex = -1;
    int typeCode;
    std::vector<std::unique_ptr<FileBrowserEntry>> entries;
    WallpaperBitmapHolder iconStore;
    FileBrowserOwner* owner;
    std::unique_ptr<wxBitmap> offscreen;
    int hoverIndex = -1;
    FileBrowserSB* scrollBar = nullptr;

    wxDECLARE_EVENT_TABLE();
};
