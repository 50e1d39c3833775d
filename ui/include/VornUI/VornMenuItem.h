#pragma once

#include "VornUI/VirtualButton.h"
#include "VornUI/WallpaperImageInfo.h"

#include <wx/bitmap.h>
#include <wx/colour.h>
#include <wx/font.h>
#include <wx/string.h>

#include <functional>

class VornMenu;
class VornwxBitmapCache;

// One row of a pop-up menu: a window-less button the menu hit-tests, feeds
// the pointer and asks to draw itself into the menu's bitmap. Its rectangle
// is in the menu's client coordinates; it draws into a bitmap of its own
// first and copies that to its place. A group registers it by id, turns it
// on and off and receives its choices.
class VornMenuItem : public VirtualButton
{
public:
    VornMenuItem(int x, int y, int width, int height, VornMenu* menu, int id, VornControlGroup* group);
    VornMenuItem(const VornwxBitmapCache* cache, int x, int y, int width, int height, VornMenu* menu, int id,
                 VornControlGroup* group);
    ~VornMenuItem() override;

    // True when the entry took the click (menu coordinates).
    virtual bool OnLeftUp(int x, int y);
    virtual void OnMouseMove(int x, int y) override;
    void OnDraw(wxDC* dc) override;

    void RecalcState() override;
    // Stores the flag; the menu draws it at its next drawing.
    void SetOn(bool on) override;
    void SetColours(wxColour background, wxColour text, wxColour highlight);
    void SetFont(const wxFont& newFont) { font = newFont; }
    void SetText(const wxString& newText) { text = newText; }
    const wxString& GetText() const { return text; }
    bool IsHighlighted() const { return highlighted; }
    int GetState() const { return state; }
    // The dot image of the current state, walking the fallback chain; false
    // with a null bitmap without a cache or image.
    bool GetStateImage(WallpaperImageInfo<wxBitmap>& info);

protected:
    // Strictly inside the rectangle: the boundary lines belong to no entry.
    bool Hit(int x, int y) const;
    // Highlight tracking of the choosable entries.
    void TrackPointer(int x, int y);
    void ClearHighlight();
    // Fills the own bitmap with the current fill, lets draw paint on it,
    // then copies it to the entry's place on dc.
    void DrawFramed(wxDC* dc, const std::function<void(wxDC&)>& draw);
    void DrawText(wxDC& dc, int x, const wxColour& cell);

    const VornwxBitmapCache* imageCache = nullptr;
    wxBitmap bitmap;
    wxFont font;
    int state = 0;
    bool highlighted = false;
    wxColour backgroundColour;
    wxColour textColour;
    wxColour highlightColour;
    const wxColour* currentFill = nullptr;
    wxString text;

private:
    void Init();
    void Build(int x, int y, int width, int height, int id, VornControlGroup* group);
};
