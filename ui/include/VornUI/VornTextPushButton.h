#pragma once

#include "VornUI/VORNIMAGETYPE.h"
#include "VornUI/VornControl.h"
#include "VornUI/WallpaperImageInfo.h"

#include <wx/bitmap.h>
#include <wx/colour.h>
#include <wx/font.h>

#include <string>

class VornwxBitmapCache;

// A push button with a caption of its own font and colours, drawn over the
// state images of a skin or, without one, over a plain background. It has
// no on state: it shows off, hovered and pressed looks only, and the
// caption takes the highlight colour while the pointer is over it.
class VornTextPushButton : public VornControl
{
public:
    // Text only, w x h. x and y are both the window's position and the
    // caption's offset inside it. A negative size counts as zero.
    VornTextPushButton(std::string text, int x, int y, wxFont font, wxColour textColour,
                       wxColour background, wxColour highlight, int w, int h, wxWindow* parent,
                       int id, VornControlGroup* group, long style);
    // Over the cache's images, sized to them; the caption at its own offset.
    VornTextPushButton(const VornwxBitmapCache* cache, int captionX, int captionY, std::string text,
                       int x, int y, wxFont font, wxColour textColour, wxColour background,
                       wxColour highlight, wxWindow* parent, int id, VornControlGroup* group,
                       long style);
    ~VornTextPushButton() override;

    void SetText(std::string text);
    const std::string& GetText() const { return caption; }
    // The window keeps its size; null makes a text-only button.
    void SetImageCache(const VornwxBitmapCache* cache);
    const VornwxBitmapCache* GetImageCache() const { return imageCache; }

    void OnDraw(wxDC* dc) override;

protected:
    // The state's image or its fallback; false without a cache or image.
    bool GetImage(VORNIMAGETYPE state, WallpaperImageInfo<wxBitmap>& info) const;
    void OnMouseButton() override;
    void OnMouseOver() override;

private:
    const VornwxBitmapCache* imageCache = nullptr;
    std::string caption;
    int captionX = 0;
    int captionY = 0;
    wxFont font;
    wxColour background;
    wxColour textColour;
    wxColour highlight;
};
